// The windows on a Wayland compositor, natively, as the compositor shows them
// (its screenshots): the outline stays, the secondary windows are children of
// the main one, the minimise picture brings back the windows that were open;
// and the program itself, started where only a Wayland compositor is named,
// opens there and stays up, while started where an X server is named too it
// opens on X. Run by conWeston.sh (Debian's weston on its headless back end)
// inside conXvfb.sh; this test runs as a program of a session with only the
// compositor does.

#include "Contorno.h"
#include "Entorno.h"

#include "shell/CajaImagen.h"
#include "shell/Etiqueta.h"
#include "shell/Plataforma.h"
#include "windows/frmTabla.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <optional>

namespace {

const QRgb blanco = qRgb(255, 255, 255); // the compositor's background

// The X server beside the compositor, for the program started on both.
QByteArray &pantallaX()
{
    static QByteArray pantalla;
    return pantalla;
}

// What the compositor shows, by its screenshot tool.
QImage captura()
{
    QTemporaryDir carpeta;
    QProcess herramienta;
    herramienta.setWorkingDirectory(carpeta.path());
    herramienta.start(QStringLiteral("weston-screenshooter"), {});
    if (!herramienta.waitForFinished(10000) || herramienta.exitCode() != 0)
        return {};
    const QStringList hechas = QDir(carpeta.path()).entryList({QStringLiteral("*.png")});
    if (hechas.isEmpty())
        return {};
    return QImage(carpeta.filePath(hechas.first())).convertToFormat(QImage::Format_RGB32);
}

// The box of what is not background.
QRect mostrado(const QImage &imagen)
{
    QRect caja;
    for (int y = 0; y < imagen.height(); ++y) {
        const QRgb *fila = reinterpret_cast<const QRgb *>(imagen.constScanLine(y));
        for (int x = 0; x < imagen.width(); ++x)
            if ((fila[x] & 0xFFFFFF) != (blanco & 0xFFFFFF))
                caja |= QRect(x, y, 1, 1);
    }
    return caja;
}

// The program as a user starts it, with settings of its own, in an
// environment where the variables named are set as given or removed (empty).
struct Programa
{
    QProcess proceso;
    QTemporaryDir ajustes;

    explicit Programa(const QList<std::pair<QString, QByteArray>> &variables)
    {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), ajustes.path());
        for (const auto &[nombre, valor] : variables)
            if (valor.isEmpty())
                entorno.remove(nombre);
            else
                entorno.insert(nombre, QString::fromLocal8Bit(valor));
        proceso.setProcessEnvironment(entorno);
        proceso.start(qEnvironmentVariable("ZENDRIX_PROGRAMA"), {});
    }
    ~Programa()
    {
        if (proceso.state() != QProcess::NotRunning) {
            proceso.kill();
            proceso.waitForFinished(5000);
        }
    }
};

} // namespace

class tst_wayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { prueba::reiniciar(); }

    void contorno_data();
    void contorno();
    void ventanasHijas();
    void minimizarYRestaurar();
    void programaEnWayland();
    void programaConXYWayland();

private:
    frmTabla *m_f = nullptr;
    struct Vista
    {
        QImage imagen;
        QRect caja; // what of it is not background
    };
    std::optional<Vista> m_vista;
};

void tst_wayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY(EnWayland());
    prueba::prepararEntorno();
    m_f = prueba::iniciar<frmTabla>();
    QVERIFY(QTest::qWaitForWindowExposed(m_f));
}

void tst_wayland::contorno_data()
{
    prueba::filasDelContorno(QColor::fromRgb(blanco));
}

// The main window as the compositor shows it over its white background: its
// outline, 446 by 274 pixels (the corners and the two rows of the window
// below it show the background), and the frame along its edge.
void tst_wayland::contorno()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, color);
    if (!m_vista) { // one look for every row, once the window alone shows painted
        for (Ventana *v : Ventana::Cargadas())
            v->setVisible(v == m_f);
        QImage imagen;
        // What showed in the end is checked below, row by row.
        (void)QTest::qWaitFor(
            [&] {
                m_vista = {imagen = captura(), mostrado(imagen)};
                return m_vista->caja.size() == QSize(446, 274) &&
                       imagen.pixelColor(m_vista->caja.topLeft() + QPoint(100, 265)) == QColor(0, 0, 0);
            },
            10000);
    }
    QCOMPARE(m_vista->caja.size(), QSize(446, 274));
    QCOMPARE(m_vista->imagen.pixelColor(m_vista->caja.topLeft() + pixel), color);
}

// The table window, shown by its label-button, is a child of the main
// window: the compositor places it by its parent.
void tst_wayland::ventanasHijas()
{
    Ventana *tabla2 = Ventana::Buscar(QStringLiteral("frmTabla2"));
    tabla2->hide();
    auto *boton = m_f->findChild<Etiqueta *>(QStringLiteral("lblVerTabla"));
    QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier, boton->rect().center());
    QVERIFY(QTest::qWaitForWindowExposed(tabla2));
    QCOMPARE(tabla2->windowHandle()->transientParent(), m_f->windowHandle());
    QVERIFY(!m_f->windowHandle()->transientParent());
}

// The minimise picture hides the open windows and asks the compositor to
// minimise the main window; the compositor says nothing when it brings the
// window back but gives it the focus again, and then the windows come back.
void tst_wayland::minimizarYRestaurar()
{
    Ventana *tabla2 = Ventana::Buscar(QStringLiteral("frmTabla2"));
    Ventana *graficas = Ventana::Buscar(QStringLiteral("frmGraficas"));
    tabla2->show();
    graficas->hide();
    QVERIFY(QTest::qWaitForWindowExposed(tabla2));
    QTest::mousePress(m_f->findChild<CajaImagen *>(QStringLiteral("picMinimizar")), Qt::LeftButton);
    QTRY_VERIFY(!tabla2->isVisible());
    QCOMPARE(m_f->VentanasVisibles(), (QList<bool>{false, true, false, false, false}));
    // Qt hears at once that the window is no longer minimised (the protocol
    // has no word for it): that brings nothing back.
    QTest::qWait(500);
    QVERIFY(!tabla2->isVisible());
    // The headless compositor has no seat and gives no focus: it is given
    // as a compositor gives it when the user brings the window back.
    QApplication::setActiveWindow(m_f);
    QTRY_VERIFY(tabla2->isVisible());
    QVERIFY(!graficas->isVisible());
}

// Started where only a Wayland compositor is named, the program opens its
// window there, natively, and stays up.
void tst_wayland::programaEnWayland()
{
    for (Ventana *v : Ventana::Cargadas())
        v->hide();
    QTRY_VERIFY_WITH_TIMEOUT(mostrado(captura()).isEmpty(), 10000);
    Programa zendrix({{QStringLiteral("DISPLAY"), {}}, {QStringLiteral("QT_QPA_PLATFORM"), {}}});
    QVERIFY(zendrix.proceso.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(mostrado(captura()).size(), QSize(446, 274), 15000);
    QTest::qWait(1000);
    QCOMPARE(zendrix.proceso.state(), QProcess::Running);
    QCOMPARE(mostrado(captura()).size(), QSize(446, 274));
}

// Started where an X server is named too, the program opens on X: the X
// server lists its window and the compositor shows nothing.
void tst_wayland::programaConXYWayland()
{
    QVERIFY(!pantallaX().isEmpty());
    Programa zendrix({{QStringLiteral("DISPLAY"), pantallaX()}, {QStringLiteral("QT_QPA_PLATFORM"), {}}});
    QVERIFY(zendrix.proceso.waitForStarted());
    QProcess xdotool;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(pantallaX()));
    xdotool.setProcessEnvironment(entorno);
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                   QStringLiteral("--name"), QStringLiteral("^Zendrix 4\\.00$")});
    QVERIFY(xdotool.waitForFinished(20000));
    QVERIFY(!xdotool.readAllStandardOutput().trimmed().isEmpty());
    QCOMPARE(zendrix.proceso.state(), QProcess::Running);
    QVERIFY(mostrado(captura()).isEmpty());
}

// As a program of a session with only a Wayland compositor: the X server
// beside it is kept for the program started on both.
int main(int argc, char *argv[])
{
    pantallaX() = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    // Qt's text input on Wayland takes a seat for granted, and the headless
    // compositor has none: it would crash at a change of focus.
    qputenv("QT_IM_MODULE", "none");
    if (!PrepararPlataforma(argc, argv).isEmpty())
        return 1;
    QApplication app(argc, argv);
    tst_wayland prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_wayland.moc"
