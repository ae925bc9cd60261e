// The program on a screen with more device pixels to the pixel
// (QT_SCALE_FACTOR), as the X server shows it: the outline and the three
// frame lines are the design's pixels scaled, each edge on the nearest device
// pixel, with nothing painted outside the outline and nothing of a card or a
// cell showing beyond its border; the copy picture is drawn from its art at
// twice the size; the label-buttons' face is smoothed. Run by conXvfb.sh on a
// private Xvfb; this test itself runs at a scale of 1 and reads the screen in
// device pixels.

#include "Entorno.h"
#include "ProgramaX11.h"

#include "catalogue/TablaPeriodica.h"
#include "pages/Twips.h"
#include "shell/modGraficos.h"

#include <QSet>
#include <QTest>

#include <cmath>

using prueba::pantalla;
using prueba::Programa;
using prueba::punto;
using prueba::xdotool;

namespace {

const QRgb blanco = qRgb(255, 255, 255); // the root window, outside every outline
const QRgb negro = qRgb(0, 0, 0);
const QRgb verdes[] = {qRgb(0, 255, 0), qRgb(0, 192, 0), qRgb(0, 128, 0)};

// The main window's outline: 446 by 274 pixels.
constexpr int anchoContorno = 446;
constexpr int altoContorno = 274;

// A pixel's edge on the device: the nearest device pixel.
int enDispositivo(int pixel, qreal escala)
{
    return qRound(pixel * escala);
}

// The pixel whose device pixels include device pixel d.
int pixelDe(int d, qreal escala)
{
    int p = static_cast<int>(std::floor(d / escala));
    while (enDispositivo(p, escala) > d)
        --p;
    while (enDispositivo(p + 1, escala) <= d)
        ++p;
    return p;
}

QRegion contornoEnDispositivo(qreal escala)
{
    QRegion region;
    for (const QRect &r : QRegion(ContornoVentana(275, 429), Qt::WindingFill))
        region += QRect(QPoint(enDispositivo(r.left(), escala), enDispositivo(r.top(), escala)),
                        QPoint(enDispositivo(r.right() + 1, escala) - 1, enDispositivo(r.bottom() + 1, escala) - 1));
    return region;
}

// What the design shows at pixel p across the frame of an outline n pixels
// long: the three greens from the edge in, black inside them, nothing (the
// root window) outside.
QRgb colorDelMarco(int p, int n)
{
    if (p < 0 || p >= n)
        return blanco;
    const int desdeElBorde = std::min(p, n - 1 - p);
    return desdeElBorde < 3 ? verdes[desdeElBorde] : negro;
}

QString nombreColor(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace

class tst_x11Escala : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { prueba::reiniciar(); }

    void contornoYMarco_data();
    void contornoYMarco();
    void lineasDeTarjetaYCeldas_data() { contornoYMarco_data(); }
    void lineasDeTarjetaYCeldas();
    void iconoCopiar();
    void caraDeLosBotones_data();
    void caraDeLosBotones();
};

void tst_x11Escala::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(qApp->devicePixelRatio(), 1.0);
    prueba::prepararEntorno();
}

void tst_x11Escala::contornoYMarco_data()
{
    QTest::addColumn<qreal>("escala");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// The outline's corner rows, device pixel by device pixel, and the frame
// across each side, held against the design's pixels scaled.
void tst_x11Escala::contornoYMarco()
{
    QFETCH(qreal, escala);
    Programa zendrix;
    zendrix.escala = escala;
    QVERIFY(zendrix.iniciar());
    // One device pixel more each way: the root window beside the window.
    const QSize ventana = QSize(446, 276) * escala;
    const QImage imagen = pantalla(QRect(zendrix.esquina, ventana + QSize(1, 1)));

    // Inside the outline or not: the pixels of its 20 top and bottom rows
    // within 16 pixels of either side (further in, the window's controls may
    // show white).
    const QRegion contorno = contornoEnDispositivo(escala);
    QStringList fallos;
    const int esquinaAlto = enDispositivo(20, escala);
    const int esquinaAncho = enDispositivo(16, escala);
    for (int y = 0; y < ventana.height(); ++y) {
        if (y >= esquinaAlto && y < enDispositivo(altoContorno - 20, escala))
            continue;
        for (int x = 0; x < ventana.width(); ++x) {
            if (x >= esquinaAncho && x < enDispositivo(anchoContorno - 16, escala))
                continue;
            const bool dentro = imagen.pixel(x, y) != blanco;
            if (dentro != contorno.contains(QPoint(x, y)))
                fallos << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(dentro ? "shown" : "cut");
        }
    }
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.mid(0, 12).join(QLatin1String("; "))));

    // Across the frame at the middle of each side, from outside the outline
    // to well inside it.
    const int fila = enDispositivo(100, escala);
    const int columna = enDispositivo(300, escala);
    const auto revisar = [&](int desde, int hasta, bool enFila, int largo) {
        for (int d = desde; d < hasta; ++d) {
            const QRgb visto = (enFila ? imagen.pixel(d, fila) : imagen.pixel(columna, d)) & 0xFFFFFF;
            const QRgb esperado = colorDelMarco(pixelDe(d, escala), largo) & 0xFFFFFF;
            if (visto != esperado)
                fallos << QStringLiteral("%1 %2: %3, not %4")
                              .arg(enFila ? "column" : "row")
                              .arg(d)
                              .arg(nombreColor(visto), nombreColor(esperado));
        }
    };
    revisar(0, enDispositivo(5, escala), true, anchoContorno);
    revisar(enDispositivo(anchoContorno - 5, escala), ventana.width() + 1, true, anchoContorno);
    revisar(0, enDispositivo(5, escala), false, altoContorno);
    revisar(enDispositivo(altoContorno - 5, escala), ventana.height() + 1, false, altoContorno);
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(QLatin1String("; "))));
}

// The card's right line and the border of hydrogen's cell in the table
// window meet what lies beyond them: black, with no column of the card's
// white or of the cell's red between.
void tst_x11Escala::lineasDeTarjetaYCeldas()
{
    QFETCH(qreal, escala);
    Programa zendrix;
    zendrix.escala = escala;
    QVERIFY(zendrix.iniciar());

    // Across the card's right edge, on a row where nothing lies over it:
    // the card's white up to its line, at pixel 120 of the card (88 on the
    // window), then the window's black.
    const int fila = enDispositivo(8 + 60, escala);
    const QImage tarjeta = pantalla(QRect(zendrix.esquina + QPoint(0, fila), QSize(enDispositivo(215, escala), 1)));
    for (int d = enDispositivo(88 + 118, escala); d < enDispositivo(88 + 123, escala); ++d)
        QCOMPARE(nombreColor(tarjeta.pixel(d, 0)), nombreColor(pixelDe(d, escala) < 88 + 120 ? blanco : negro));

    // The table window, shown by its label-button.
    const QSize tamanoTabla = QSize(629, 381) * escala;
    QPoint tabla(-1, -1);
    const QString pulsar = QStringLiteral("mousemove ") +
                           punto(zendrix.esquina + Twips::APixeles(QPoint(700, 2400)) * escala) +
                           QStringLiteral(" click 1");
    const auto mostrada = [&] { return (tabla = zendrix.esquinaDeVentana(tamanoTabla)) != QPoint(-1, -1); };
    for (int vez = 0; vez < 10; ++vez) {
        xdotool(pulsar); // a click while the program still loads is clicked again
        if (QTest::qWaitFor(mostrada, 3000))
            break;
    }
    QVERIFY(tabla != QPoint(-1, -1));
    const QRect twips = RectanguloCelda(*BuscarCelda(1));
    const QRect celda = Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height());
    const QRect zona(tabla +
                         QPoint(enDispositivo(celda.right() - 1, escala), enDispositivo(celda.center().y(), escala)),
                     QSize(enDispositivo(celda.right() + 3, escala) - enDispositivo(celda.right() - 1, escala), 1));
    QTRY_VERIFY(pantalla(QRect(zona.topLeft(), QSize(1, 1))).pixel(0, 0) == qRgb(255, 0, 0)); // painted
    const QImage borde = pantalla(zona);
    for (int d = 0; d < zona.width(); ++d) {
        const int pixel = pixelDe(d + enDispositivo(celda.right() - 1, escala), escala);
        QCOMPARE(nombreColor(borde.pixel(d, 0)), nombreColor(pixel < celda.right() ? qRgb(255, 0, 0) : negro));
    }
}

// At twice the pixels, the copy picture in its circle is its art at twice the
// size, pixel for pixel.
void tst_x11Escala::iconoCopiar()
{
    Programa zendrix;
    zendrix.escala = 2;
    QVERIFY(zendrix.iniciar());
    QImage arte = ImagenIncluida(QStringLiteral(":/IMGCOPIAR@2x"), "xpm").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(arte.size(), QSize(32, 28));
    arte.setDevicePixelRatio(1); // as the screen is read
    const QPoint donde = zendrix.esquina + Twips::APixeles(QPoint(3240 + 105, 1845 + 75)) * 2;
    QTRY_COMPARE(pantalla(QRect(donde, arte.size())), arte);
}

void tst_x11Escala::caraDeLosBotones_data()
{
    QTest::addColumn<qreal>("escala");
    QTest::addColumn<bool>("suavizada");
    QTest::newRow("1: crisp") << 1.0 << false;
    QTest::newRow("1.5: smoothed") << 1.5 << true;
    QTest::newRow("2: smoothed") << 2.0 << true;
}

// The caption "IMPRIMIR" of a label-button: at a scale of 1 in its green
// alone on black; at other scales with the shades of smoothed letters.
void tst_x11Escala::caraDeLosBotones()
{
    QFETCH(qreal, escala);
    QFETCH(bool, suavizada);
    Programa zendrix;
    zendrix.escala = escala;
    QVERIFY(zendrix.iniciar());
    const QRect rotulo = Twips::Rect(150, 2880, 1095, 255);
    const QImage imagen = pantalla(QRect(zendrix.esquina + rotulo.topLeft() * escala, rotulo.size() * escala));
    // The greens between black and the caption's (the red of the blinking
    // frames at the label's edges aside).
    QSet<int> verdesDelTexto;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (const QRgb c = imagen.pixel(x, y); qRed(c) == 0 && qBlue(c) == 0)
                verdesDelTexto.insert(qGreen(c));
    QVERIFY(verdesDelTexto.contains(255));
    QCOMPARE(verdesDelTexto.size() > 2, suavizada);
}

QTEST_MAIN(tst_x11Escala)
#include "tst_x11Escala.moc"
