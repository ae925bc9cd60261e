// What the controls and surfaces paint: shapes drawn from the picture they
// keep give the pixels that stroking them anew gives, wherever they stand,
// whatever changes and at any scale of the display; a surface's kept
// drawings stay inside the surface.

#include "shell/Forma.h"
#include "shell/Lienzo.h"

#include <QPainter>
#include <QTest>

#include <functional>
#include <utility>

namespace {

// A shape as the window's layout places it, in pixels of the window.
struct Pieza
{
    Forma::Tipo tipo;
    QRect sitio;
    QColor borde;
    QColor relleno; // invalid: none
    int ancho = 1;
};

// The window as it shows its shapes, and as stroking each shown shape anew,
// whole and in turn, onto the same ground gives it, in device pixels.
struct Vistas
{
    QImage mostrada;
    QImage pintada;
};

Vistas vistas(QWidget *ventana, const QList<Forma *> &formas, const QColor &suelo)
{
    const QImage mostrada = ventana->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Room around the window: stroked on a picture whose edge cuts it, a
    // smoothed outline comes out slightly otherwise near the cut.
    const qreal escala = ventana->devicePixelRatio();
    constexpr int margen = 40;
    QImage entera(((ventana->size() + QSize(2, 2) * margen) * escala), QImage::Format_RGB32);
    entera.setDevicePixelRatio(escala);
    entera.fill(suelo);
    QPainter p(&entera);
    for (const Forma *forma : formas) {
        if (!forma->Visible())
            continue;
        p.save();
        p.translate(forma->pos() + QPoint(margen, margen));
        p.setClipRect(forma->rect());
        forma->PintarForma(p);
        p.restore();
    }
    p.end();
    const int borde = qRound(margen * escala);
    return {mostrada, entera.copy(QRect(QPoint(borde, borde), mostrada.size()))};
}

} // namespace

Q_DECLARE_METATYPE(QList<Pieza>)

class tst_pintado : public QObject
{
    Q_OBJECT

private slots:
    void formas_data();
    void formas();
    void dibujosDentroDelLienzo();
};

void tst_pintado::formas_data()
{
    QTest::addColumn<QList<Pieza>>("piezas"); // bottom to top

    using T = Forma::Tipo;
    const QColor verde(0, 255, 0), rojo(255, 0, 0), rojoOscuro(0xC0, 0, 0), cian(0, 255, 255),
        cianOscuro(0, 0xC0, 0xC0), gris(0xE0, 0xE0, 0xE0), ninguno;
    QTest::newRow("label-button frame") << QList<Pieza>{{T::RectanguloRedondeado, {37, 23, 101, 27}, verde, ninguno}};
    // Two outlines a blinking frame is made of, the second 2 pixels higher.
    QTest::newRow("a label-button's two frames")
        << QList<Pieza>{{T::RectanguloRedondeado, {37, 23, 77, 25}, rojo, ninguno},
                        {T::RectanguloRedondeado, {37, 21, 77, 25}, rojoOscuro, ninguno}};
    QTest::newRow("copy circles") << QList<Pieza>{{T::Circulo, {13, 11, 28, 28}, cian, ninguno},
                                                  {T::Circulo, {13, 9, 28, 28}, cianOscuro, ninguno}};
    QTest::newRow("three circles, each over the last") << QList<Pieza>{{T::Circulo, {60, 30, 21, 21}, verde, ninguno},
                                                                       {T::Circulo, {65, 33, 21, 21}, rojo, ninguno},
                                                                       {T::Circulo, {70, 36, 21, 21}, cian, ninguno}};
    QTest::newRow("filled oval") << QList<Pieza>{{T::Ovalo, {5, 41, 33, 17}, gris, gris}};
    QTest::newRow("wide oval, see-through fill")
        << QList<Pieza>{{T::Ovalo, {61, 7, 41, 21}, QColor(200, 10, 30), QColor(10, 90, 200, 128), 3}};
    QTest::newRow("frame cut by the left and bottom edges")
        << QList<Pieza>{{T::RectanguloRedondeado, {-9, 45, 60, 27}, verde, ninguno, 2}};
    QTest::newRow("circles cut by the right edge")
        << QList<Pieza>{{T::Circulo, {131, 3, 31, 31}, verde, ninguno}, {T::Circulo, {133, 5, 31, 31}, rojo, ninguno}};
}

// The shapes, then the same after each change a shape can undergo: the
// window's pixels are those of the shapes stroked anew, one over the other,
// on the black ground of the windows.
void tst_pintado::formas()
{
    QFETCH(QList<Pieza>, piezas);
    const QColor suelo(0, 0, 0);
    QWidget ventana;
    ventana.setGeometry(0, 0, 150, 70);
    ventana.setAutoFillBackground(true);
    QPalette colores = ventana.palette();
    colores.setColor(QPalette::Window, suelo);
    ventana.setPalette(colores);
    QList<Forma *> formas;
    for (const Pieza &pieza : piezas) {
        // Placed in pixels: the layout in twips is no matter here.
        auto *forma = new Forma(&ventana, QStringLiteral("shpPrueba"), QRect(), pieza.tipo, pieza.borde, pieza.ancho);
        forma->setGeometry(pieza.sitio);
        forma->PonerRelleno(pieza.relleno);
        formas.append(forma);
    }
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));

    Forma *abajo = formas.first();
    Forma *arriba = formas.last();
    const std::pair<const char *, std::function<void()>> cambios[] = {
        {"as made", [] {}},
        {"painted again", [] {}},
        {"the lowest moved by an odd step", [&] { abajo->move(abajo->pos() + QPoint(3, -1)); }},
        {"the lowest's outline colour", [&] { abajo->PonerBorde(QColor(0, 128, 255)); }},
        {"the lowest's fill", [&] { abajo->PonerRelleno(QColor(90, 0, 0)); }},
        {"the lowest resized", [&] { abajo->resize(abajo->size() + QSize(4, 3)); }},
        {"the topmost's outline colour", [&] { arriba->PonerBorde(QColor(255, 255, 0)); }},
        {"the topmost hidden", [&] { arriba->PonerVisible(false); }},
        {"the topmost shown again", [&] { arriba->PonerVisible(true); }},
    };
    for (const auto &[que, cambiar] : cambios) {
        cambiar();
        const Vistas v = vistas(&ventana, formas, suelo);
        QVERIFY2(v.mostrada == v.pintada, que);
    }
}

// A surface's few kept drawings paint straight onto an owner larger than
// the surface: every one of them, not only the first, stays inside it.
void tst_pintado::dibujosDentroDelLienzo()
{
    const QColor fondo(0, 0, 0), blanco(255, 255, 255), rojo(255, 0, 0), azul(0, 0, 255);
    Lienzo lienzo(fondo, true);
    lienzo.Redimensionar(QSize(20, 10));
    lienzo.Dibujar([=](QPainter &p) { p.fillRect(0, 0, 40, 20, rojo); }, QRegion());
    lienzo.Dibujar([=](QPainter &p) { p.fillRect(10, 0, 30, 20, azul); }, QRegion());
    QImage dueno(40, 20, QImage::Format_RGB32);
    dueno.fill(blanco);
    QPainter p(&dueno);
    lienzo.PintarEn(p, QRegion(dueno.rect()));
    p.end();
    QVERIFY(!lienzo.ImagenHecha());
    QCOMPARE(dueno.pixelColor(5, 5), rojo);
    QCOMPARE(dueno.pixelColor(15, 5), azul);
    for (const QPoint fuera : {QPoint(25, 5), QPoint(5, 15), QPoint(35, 15)})
        QCOMPARE(dueno.pixelColor(fuera), blanco);
}

QTEST_MAIN(tst_pintado)
#include "tst_pintado.moc"
