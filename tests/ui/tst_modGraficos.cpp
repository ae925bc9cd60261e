// Window outline, frame, dragging and the copy confirmation, on the
// offscreen platform (the same checks on a real X server are in
// tst_x11Ventanas).

#include "Entorno.h"
#include "Iconos.h"

#include "pages/Twips.h"
#include "windows/frmTabla.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QRegion>
#include <QTest>
#include <QTimer>

class tst_modGraficos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void cleanup() { prueba::reiniciar(); }

    void contorno_data();
    void contorno();
    void esquinasCortadas();
    void marco_data();
    void marco();
    void todasConForma();
    void arrastre_data();
    void arrastre();
    void imagenes_data();
    void imagenes();
    void iconoEnElCirculo();
    void pintadoSinImagen_data();
    void pintadoSinImagen();
    void avisoConEventos();
    void avisoAnidado();
};

void tst_modGraficos::contorno_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<int>("alto");
    QTest::addColumn<int>("ancho");
    QTest::addColumn<QSize>("extension");
    QTest::newRow("frmTabla") << "frmTabla" << 275 << 429 << QSize(446, 274);
    QTest::newRow("frmTabla2") << "frmTabla2" << 382 << 612 << QSize(629, 381);
    QTest::newRow("frmGraficas") << "frmGraficas" << 373 << 531 << QSize(548, 372);
    QTest::newRow("frmImprimir") << "frmImprimir" << 303 << 614 << QSize(631, 302);
    QTest::newRow("frmSeleccionarIdioma") << "frmSeleccionarIdioma" << 288 << 335 << QSize(352, 287);
}

// Every window is shaped with its own two numbers; the region leaves out its
// right and bottom edges.
void tst_modGraficos::contorno()
{
    QFETCH(QString, ventana);
    QFETCH(int, alto);
    QFETCH(int, ancho);
    QFETCH(QSize, extension);
    const QPolygon puntos = ContornoVentana(alto, ancho);
    QCOMPARE(puntos.size(), 79);
    QCOMPARE(QRegion(puntos, Qt::WindingFill).boundingRect(), QRect(QPoint(0, 0), extension));
    Ventana *v = CargarVentana(ventana);
    QVERIFY(v);
    QCOMPARE(v->mask().boundingRect(), QRect(QPoint(0, 0), extension));
}

void tst_modGraficos::esquinasCortadas()
{
    const QRegion r(ContornoVentana(275, 429), Qt::WindingFill);
    for (const QPoint fuera : {QPoint(0, 0), QPoint(9, 0), QPoint(0, 12), QPoint(445, 0), QPoint(445, 12),
                               QPoint(0, 273), QPoint(445, 273), QPoint(200, 274), QPoint(200, 275)})
        QVERIFY2(!r.contains(fuera), qPrintable(QStringLiteral("%1,%2").arg(fuera.x()).arg(fuera.y())));
    for (const QPoint dentro : {QPoint(10, 0), QPoint(0, 13), QPoint(445, 13), QPoint(0, 256), QPoint(200, 273),
                                QPoint(445, 100), QPoint(18, 273)})
        QVERIFY2(r.contains(dentro), qPrintable(QStringLiteral("%1,%2").arg(dentro.x()).arg(dentro.y())));
}

void tst_modGraficos::marco_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("color");
    const QColor c0(0, 255, 0), c1(0, 192, 0), c2(0, 128, 0), fondo(0, 0, 0);
    const struct
    {
        const char *lado;
        QPoint exterior, haciaDentro;
    } lados[] = {{"left", {0, 100}, {1, 0}},
                 {"right", {445, 100}, {-1, 0}},
                 {"top", {200, 0}, {0, 1}},
                 {"bottom", {200, 273}, {0, -1}}};
    for (const auto &l : lados) {
        QTest::addRow("%s outer", l.lado) << l.exterior << c0;
        QTest::addRow("%s middle", l.lado) << l.exterior + l.haciaDentro << c1;
        QTest::addRow("%s inner", l.lado) << l.exterior + 2 * l.haciaDentro << c2;
        QTest::addRow("%s inside", l.lado) << l.exterior + 3 * l.haciaDentro << fondo;
    }
}

void tst_modGraficos::marco()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, color);
    Ventana ventana(QStringLiteral("prueba"), 6690, 4140, false);
    DarForma(&ventana, 275, 429);
    QCOMPARE(ventana.Dibujo().Imagen().pixelColor(pixel), color);
}

void tst_modGraficos::todasConForma()
{
    QVERIFY(std::none_of(VentanasConForma.begin(), VentanasConForma.end(), [](bool b) { return b; }));
    prueba::iniciar<frmTabla>();
    QCOMPARE(Ventana::Cargadas().size(), 5);
    QCOMPARE(VentanasConForma.size(), 5);
    QVERIFY(std::all_of(VentanasConForma.begin(), VentanasConForma.end(), [](bool b) { return b; }));
}

namespace {

void enviar(QWidget *w, QEvent::Type tipo, QPoint local, Qt::MouseButton boton, Qt::MouseButtons botones)
{
    const QPoint global = w->mapToGlobal(local);
    QCursor::setPos(global);
    QMouseEvent e(tipo, QPointF(local), QPointF(global), boton, botones, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

void tst_modGraficos::arrastre_data()
{
    QTest::addColumn<Qt::MouseButton>("boton");
    QTest::addColumn<Qt::MouseButtons>("botones");
    QTest::addColumn<bool>("sigue");
    QTest::newRow("left alone") << Qt::LeftButton << Qt::MouseButtons(Qt::LeftButton) << true;
    QTest::newRow("right") << Qt::RightButton << Qt::MouseButtons(Qt::RightButton) << false;
    QTest::newRow("left with right held") << Qt::LeftButton << (Qt::LeftButton | Qt::RightButton) << false;
}

// The point grabbed 300 twips right of and 195 below the corner stays under
// the cursor; other buttons leave the window where it is.
void tst_modGraficos::arrastre()
{
    QFETCH(Qt::MouseButton, boton);
    QFETCH(Qt::MouseButtons, botones);
    QFETCH(bool, sigue);
    frmTabla *f = prueba::iniciar<frmTabla>();
    f->move(100, 100);
    QTRY_COMPARE(f->pos(), QPoint(100, 100));
    const QPoint agarre = Twips::APixeles(QPoint(300, 195));
    enviar(f, QEvent::MouseButtonPress, agarre, boton, botones);
    const QPoint desplazamientos[] = {{5, 3}, {40, -20}, {-70, 55}};
    for (const QPoint d : desplazamientos) {
        const QPoint cursor = QCursor::pos() + d;
        QCursor::setPos(cursor);
        QMouseEvent e(QEvent::MouseMove, QPointF(f->mapFromGlobal(cursor)), QPointF(cursor), Qt::NoButton, botones,
                      Qt::NoModifier);
        QApplication::sendEvent(f, &e);
        QTRY_COMPARE(f->pos(), sigue ? cursor - agarre : QPoint(100, 100));
    }
}

void tst_modGraficos::imagenes_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("copiar");
    QTest::newRow("IMGCOPIAR") << ":/IMGCOPIAR" << true;
    QTest::newRow("IMGPEGAR") << ":/IMGPEGAR" << false;
}

void tst_modGraficos::imagenes()
{
    QFETCH(QString, nombre);
    QFETCH(bool, copiar);
    const QImage imagen(nombre);
    QCOMPARE(imagen.size(), QSize(16, 14));
    QVERIFY(!imagen.hasAlphaChannel());
    QVERIFY(prueba::muestraIcono(imagen, QPoint(0, 0), copiar ? prueba::filasCopiar : prueba::filasPegar));
}

// The picture lies 7 and 5 pixels into the circle's box and covers the other one.
void tst_modGraficos::iconoEnElCirculo()
{
    frmTabla *f = prueba::iniciar<frmTabla>();
    const QImage &superficie = f->Dibujo().Imagen();
    QVERIFY(prueba::muestraIcono(superficie, prueba::iconoTabla, prueba::filasCopiar));
    DibujarIconoPegar(f);
    QVERIFY(prueba::muestraIcono(superficie, prueba::iconoTabla, prueba::filasPegar));
    DibujarIconoCopiar(f);
    QVERIFY(prueba::muestraIcono(superficie, prueba::iconoTabla, prueba::filasCopiar));
    // A window without a copy circle is left as it was.
    Ventana *tabla2 = CargarVentana(QStringLiteral("frmTabla2"));
    const QImage antes = tabla2->Dibujo().Imagen();
    DibujarIconoPegar(tabla2);
    QCOMPARE(tabla2->Dibujo().Imagen(), antes);
}

void tst_modGraficos::pintadoSinImagen_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<bool>("avisar");
    QTest::newRow("main window") << "frmTabla" << false;
    QTest::newRow("main window after a copy") << "frmTabla" << true;
    QTest::newRow("table window") << "frmTabla2" << false;
}

// A window paints its frame and copy picture without an image of its own;
// what it paints is what the image holds once something asks for it.
void tst_modGraficos::pintadoSinImagen()
{
    QFETCH(QString, ventana);
    QFETCH(bool, avisar);
    prueba::iniciar<frmTabla>();
    Ventana *v = CargarVentana(ventana);
    if (avisar) {
        DibujarIconoPegar(v);
        DibujarIconoCopiar(v);
    }
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    QVERIFY(!v->Dibujo().ImagenHecha());
    QImage pintada(v->size(), QImage::Format_RGB32);
    pintada.fill(Qt::magenta);
    v->render(&pintada, QPoint(), QRegion(), QWidget::RenderFlags()); // the window alone, no controls
    QVERIFY(!v->Dibujo().ImagenHecha());
    // Outside its outline a window paints nothing.
    QImage guardada = v->Dibujo().Imagen().copy();
    const QRegion contorno = v->mask();
    for (int y = 0; y < guardada.height(); ++y)
        for (int x = 0; x < guardada.width(); ++x)
            if (!contorno.contains(QPoint(x, y)))
                guardada.setPixelColor(x, y, Qt::magenta);
    QCOMPARE(pintada, guardada);
}

namespace {

// Notes, on a timer running inside whatever waits, which picture frmTabla shows.
struct Observador
{
    explicit Observador(Ventana *v)
        : ventana(v)
    {
        reloj.start();
        QObject::connect(&muestreo, &QTimer::timeout, [this] {
            const QImage &s = ventana->Dibujo().Imagen();
            muestras.append({reloj.elapsed(), prueba::muestraIcono(s, prueba::iconoTabla, prueba::filasPegar)});
        });
        muestreo.start(50);
    }
    // Whether every sample taken in [desde, hasta) milliseconds showed the paste picture.
    bool pegaEntre(qint64 desde, qint64 hasta) const
    {
        int n = 0;
        for (const auto &[ms, pega] : muestras)
            if (ms >= desde && ms < hasta && ++n && !pega)
                return false;
        return n > 0;
    }
    Ventana *ventana;
    QElapsedTimer reloj;
    QTimer muestreo;
    QList<std::pair<qint64, bool>> muestras;
};

} // namespace

// The program's own confirmation: the paste picture still shows just before
// three seconds and only then gives way to the copy picture, timers running
// all the while.
void tst_modGraficos::avisoConEventos()
{
    frmTabla *f = prueba::iniciar<frmTabla>();
    Observador observador(f);
    bool pegaAntes = false;
    bool tresSegundos = false;
    // Precise timers started before the confirmation: each is due before the
    // confirmation's own end, so it fires first, however late the loop runs.
    QTimer::singleShot(2900, Qt::PreciseTimer, f, [&] {
        pegaAntes = prueba::muestraIcono(f->Dibujo().Imagen(), prueba::iconoTabla, prueba::filasPegar);
    });
    QTimer::singleShot(3000, Qt::PreciseTimer, f, [&] { tresSegundos = true; });
    AvisarCopiado(f);
    QVERIFY(pegaAntes);
    QVERIFY(tresSegundos);
    QVERIFY(observador.pegaEntre(0, 2900));
    QVERIFY(observador.muestras.size() > 20);
    QVERIFY(prueba::muestraIcono(f->Dibujo().Imagen(), prueba::iconoTabla, prueba::filasCopiar));
}

// A second confirmation started inside the first restores the copy picture
// after its own length; the first cannot end before it.
void tst_modGraficos::avisoAnidado()
{
    const prueba::AvisoCorto corto;
    const qint64 duracion = DuracionAviso().count();
    frmTabla *f = prueba::iniciar<frmTabla>();
    Observador observador(f);
    qint64 finInterior = -1;
    QTimer::singleShot(duracion / 3, Qt::PreciseTimer, f, [&] {
        AvisarCopiado(f);
        finInterior = observador.reloj.elapsed();
    });
    AvisarCopiado(f);
    QVERIFY(finInterior >= duracion / 3 + duracion);
    QVERIFY(observador.reloj.elapsed() >= finInterior);
    QVERIFY(observador.pegaEntre(0, finInterior));
    QVERIFY(prueba::muestraIcono(f->Dibujo().Imagen(), prueba::iconoTabla, prueba::filasCopiar));
}

QTEST_MAIN(tst_modGraficos)
#include "tst_modGraficos.moc"
