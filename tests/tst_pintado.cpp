// What the controls and surfaces paint: shapes drawn from the picture they
// keep give the pixels that stroking them anew gives, wherever they stand,
// whatever changes and at any scale of the display; a surface's kept
// drawings stay inside the surface.

#include "shell/Forma.h"
#include "shell/Lienzo.h"

#include <QPainter>
#include <QTest>

namespace {

// The shape as the window shows it, and as stroking it anew, whole, onto
// the same ground at the same place gives it, in device pixels.
struct Vistas
{
    QImage mostrada;
    QImage pintada;
};

Vistas vistas(QWidget *ventana, const Forma *forma, const QColor &suelo)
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
    p.translate(forma->pos() + QPoint(margen, margen));
    p.setClipRect(forma->rect());
    forma->PintarForma(p);
    p.end();
    const int borde = qRound(margen * escala);
    return {mostrada, entera.copy(QRect(QPoint(borde, borde), mostrada.size()))};
}

} // namespace

class tst_pintado : public QObject
{
    Q_OBJECT

private slots:
    void forma_data();
    void forma();
    void dibujosDentroDelLienzo();
};

void tst_pintado::forma_data()
{
    QTest::addColumn<Forma::Tipo>("tipo");
    QTest::addColumn<QRect>("sitio"); // pixels of the window
    QTest::addColumn<QColor>("borde");
    QTest::addColumn<QColor>("relleno");
    QTest::addColumn<int>("ancho");

    using T = Forma::Tipo;
    const QColor verde(0, 255, 0), gris(0xE0, 0xE0, 0xE0), ninguno;
    QTest::newRow("label-button frame") << T::RectanguloRedondeado << QRect(37, 23, 101, 27) << verde << ninguno << 1;
    QTest::newRow("copy circle") << T::Circulo << QRect(13, 9, 28, 28) << QColor(0, 255, 255) << ninguno << 1;
    QTest::newRow("filled oval") << T::Ovalo << QRect(5, 41, 33, 17) << gris << gris << 1;
    QTest::newRow("wide oval, see-through fill")
        << T::Ovalo << QRect(61, 7, 41, 21) << QColor(200, 10, 30) << QColor(10, 90, 200, 128) << 3;
    QTest::newRow("frame cut by the left and bottom edges")
        << T::RectanguloRedondeado << QRect(-9, 45, 60, 27) << verde << ninguno << 2;
    QTest::newRow("circle cut by the right edge") << T::Circulo << QRect(131, 3, 31, 31) << verde << ninguno << 1;
}

// Each shape, then the same after each change a shape can undergo: the
// window's pixels are those of the shape stroked anew at its place.
void tst_pintado::forma()
{
    QFETCH(Forma::Tipo, tipo);
    QFETCH(QRect, sitio);
    QFETCH(QColor, borde);
    QFETCH(QColor, relleno);
    QFETCH(int, ancho);
    const QColor suelo(0, 0, 0); // the windows' ground
    QWidget ventana;
    ventana.setGeometry(0, 0, 150, 70);
    ventana.setAutoFillBackground(true);
    QPalette colores = ventana.palette();
    colores.setColor(QPalette::Window, suelo);
    ventana.setPalette(colores);
    // Placed in pixels: the shape's layout in twips is no matter here.
    auto *forma = new Forma(&ventana, QStringLiteral("shpPrueba"), QRect(), tipo, borde, ancho);
    forma->setGeometry(sitio);
    forma->PonerRelleno(relleno);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));

    const std::pair<const char *, std::function<void()>> cambios[] = {
        {"as made", [] {}},
        {"painted again", [] {}},
        {"moved by an odd step", [&] { forma->move(forma->pos() + QPoint(3, -1)); }},
        {"outline colour", [&] { forma->PonerBorde(QColor(0, 128, 255)); }},
        {"fill", [&] { forma->PonerRelleno(QColor(90, 0, 0)); }},
        {"resized", [&] { forma->resize(forma->size() + QSize(4, 3)); }},
    };
    for (const auto &[que, cambiar] : cambios) {
        cambiar();
        const Vistas v = vistas(&ventana, forma, suelo);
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
    lienzo.Pintar([=](QPainter &p) { p.fillRect(0, 0, 40, 20, rojo); }, QRegion());
    lienzo.Pintar([=](QPainter &p) { p.fillRect(10, 0, 30, 20, azul); }, QRegion());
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
