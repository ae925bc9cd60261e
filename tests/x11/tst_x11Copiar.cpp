// The program's copy circles pressed with the real pointer: each leaves a PNG
// picture on the clipboard that another program reads back while Zendrix
// runs, with the window's content as the window itself draws it, even where
// another window covers it on the screen. Run by conXvfb.sh on a private Xvfb.

#include "Iconos.h"
#include "ProgramaX11.h"

#include "pages/Twips.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

using prueba::pantalla;
using prueba::punto;
using prueba::xdotool;

namespace {

// What a program that pastes gets: the clipboard's PNG picture, read by xclip.
QImage pegadaPorOtroPrograma()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o")});
    if (!xclip.waitForFinished(5000)) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    return QImage::fromData(xclip.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// The screen in zona once it stays the same from one look to the next.
QImage pantallaQuieta(const QRect &zona)
{
    QImage antes = pantalla(zona);
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(100);
        const QImage ahora = pantalla(zona);
        if (ahora == antes)
            break;
        antes = ahora;
    }
    return antes;
}

} // namespace

class tst_x11Copiar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }
    void copiar_data();
    void copiar();
};

void tst_x11Copiar::copiar_data()
{
    QTest::addColumn<QPoint>("boton");      // twips on the main window that show the window, or none
    QTest::addColumn<QSize>("ventana");     // the window's size, to find it
    QTest::addColumn<QPoint>("circulo");    // the corner of the copy circle's box, twips
    QTest::addColumn<QRect>("capturada");   // the rectangle captured, window pixels
    QTest::addColumn<QPoint>("enLaImagen"); // where it lands in the picture
    QTest::addColumn<QSize>("tamano");      // the picture's

    const QPoint ninguno(-1, -1);
    QTest::newRow("main window") << ninguno << QSize(446, 276) << QPoint(3240, 1845) << QRect(88, 8, 121, 145)
                                 << QPoint(113, 0) << QSize(348, 164);
    QTest::newRow("graph window") << QPoint(697, 3472) << QSize(548, 372) << QPoint(7730, 3870)
                                  << QRect(7, 16, 506, 271) << QPoint(0, 57) << QSize(506, 365);
    QTest::newRow("print window") << QPoint(697, 3007) << QSize(632, 302) << QPoint(8880, 3390)
                                  << QRect(9, 28, 613, 190) << QPoint(0, 0) << QSize(613, 190);
}

void tst_x11Copiar::copiar()
{
    QFETCH(QPoint, boton);
    QFETCH(QSize, ventana);
    QFETCH(QPoint, circulo);
    QFETCH(QRect, capturada);
    QFETCH(QPoint, enLaImagen);
    QFETCH(QSize, tamano);

    prueba::Programa zendrix;
    QVERIFY(zendrix.iniciar());
    QPoint esquina = zendrix.esquina;
    if (boton != QPoint(-1, -1)) {
        // A click that arrives while the program still loads its other
        // windows finds none to show; the user clicks again.
        const QString pulsar =
            QStringLiteral("mousemove ") + punto(esquina + Twips::APixeles(boton)) + QStringLiteral(" click 1");
        const auto mostrada = [&] { return (esquina = zendrix.esquinaDeVentana(ventana)) != QPoint(-1, -1); };
        for (int vez = 0; vez < 10; ++vez) {
            xdotool(pulsar);
            if (QTest::qWaitFor(mostrada, 3000))
                break;
        }
        QVERIFY(esquina != QPoint(-1, -1));
    }
    const QRect icono(esquina + Twips::APixeles(circulo + QPoint(105, 75)), QSize(16, 14));
    QTRY_VERIFY_WITH_TIMEOUT(prueba::muestraIcono(pantalla(icono), {0, 0}, prueba::filasCopiar), 10000);
    const QRect enPantalla = capturada.translated(esquina);
    const QImage vista = pantallaQuieta(enPantalla);

    // Another window over the middle of the rectangle.
    QWidget tapa(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    tapa.setAutoFillBackground(true);
    tapa.setPalette(QPalette(QColor(255, 0, 0)));
    tapa.setGeometry(QRect(enPantalla.center() - QPoint(40, 30), QSize(80, 60)));
    tapa.show();
    QTRY_COMPARE(pantalla(QRect(enPantalla.center(), QSize(1, 1))).pixel(0, 0), qRgb(255, 0, 0));

    const QPoint dentro = esquina + Twips::APixeles(circulo + QPoint(210, 210));
    xdotool(QStringLiteral("mousemove ") + punto(dentro) + QStringLiteral(" click 3"));
    QImage pegada;
    QTRY_VERIFY_WITH_TIMEOUT((pegada = pegadaPorOtroPrograma()).size() == tamano, 15000);
    QVERIFY(zendrix.proceso.state() == QProcess::Running);
    QCOMPARE(pegada.copy(QRect(enLaImagen, capturada.size())), vista);
}

QTEST_MAIN(tst_x11Copiar)
#include "tst_x11Copiar.moc"
