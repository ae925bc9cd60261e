// What only a real X server shows: the outline and frame as drawn on screen,
// dragging and copying with the real pointer (the button release arrives
// while the press handler still runs), a minimise and restore reported by
// the X server, and the clipboard and close picture of the running program.
// Run by conXvfb.sh on a private Xvfb without a window manager.

#include "Contorno.h"
#include "Entorno.h"
#include "Iconos.h"
#include "ProgramaX11.h"

#include "pages/Twips.h"
#include "shell/Controles.h"
#include "shell/Forma.h"
#include "windows/frmTabla.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

using prueba::pantalla;
using prueba::Programa;
using prueba::punto;
using prueba::xdotool;

namespace {

const QRgb blanco = qRgb(255, 255, 255); // the root window, outside every outline

xcb_connection_t *conexion()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atomo(const char *nombre)
{
    xcb_connection_t *c = conexion();
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<quint16>(qstrlen(nombre)), nombre), nullptr);
    xcb_atom_t a = XCB_ATOM_NONE;
    if (r)
        a = r->atom;
    free(r);
    return a;
}

// Writes WM_STATE on a window as a window manager does when it iconifies or
// restores it (3 iconic, 1 normal).
void ponerEstadoWm(QWidget *ventana, quint32 estado)
{
    const xcb_atom_t wmState = atomo("WM_STATE");
    const quint32 datos[2] = {estado, 0};
    xcb_change_property(conexion(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(ventana->winId()), wmState,
                        wmState, 32, 2, datos);
    xcb_flush(conexion());
}

// Asks a window to close as a window manager does for its close command.
void pedirCierre(xcb_window_t ventana)
{
    xcb_client_message_event_t mensaje{};
    mensaje.response_type = XCB_CLIENT_MESSAGE;
    mensaje.format = 32;
    mensaje.window = ventana;
    mensaje.type = atomo("WM_PROTOCOLS");
    mensaje.data.data32[0] = atomo("WM_DELETE_WINDOW");
    mensaje.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(conexion(), 0, ventana, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&mensaje));
    xcb_flush(conexion());
}

// Whether the screen shows, inside the window's outline, what the window
// paints: it lies where it was put and has painted itself there.
bool comoSePinta(QWidget *ventana)
{
    const QImage propia = ventana->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage vista = pantalla(QRect(ventana->pos(), ventana->size()));
    if (propia.size() != vista.size())
        return false;
    const QRegion forma = ventana->mask().isEmpty() ? QRegion(ventana->rect()) : ventana->mask();
    for (const QRect &r : forma)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (propia.pixel(x, y) != vista.pixel(x, y))
                    return false;
    return true;
}

// Counts the presses and releases that reach a window, and notes where the
// pointer was for the last move the window was told of.
class Botones : public QObject
{
public:
    explicit Botones(QWidget *ventana)
        : m_ventana(ventana)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != m_ventana)
            return false;
        if (e->type() == QEvent::MouseButtonPress)
            ++pulsaciones;
        else if (e->type() == QEvent::MouseButtonRelease)
            ++sueltas;
        else if (e->type() == QEvent::MouseMove)
            ultimoMovimiento = static_cast<QMouseEvent *>(e)->globalPosition().toPoint();
        return false;
    }

    int pulsaciones = 0;
    int sueltas = 0;
    QPoint ultimoMovimiento{-1, -1};

private:
    QWidget *m_ventana;
};

// Samples, on a timer that runs inside whatever handler waits, what the
// screen shows in frmTabla's copy circle, the blink state and the window's
// place; and notes the presses and releases that reach the window.
class Registro : public QObject
{
public:
    struct Muestra
    {
        qint64 ms;
        bool pega;
        bool copia;
        bool encendido;
    };

    explicit Registro(frmTabla *f)
        : m_f(f)
    {
        reloj.start();
        connect(&m_muestreo, &QTimer::timeout, this, [this] { muestrear(); });
        m_muestreo.start(40);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_f && e->type() == QEvent::MouseButtonPress)
            pulsaciones.append(reloj.elapsed());
        if (o == m_f && e->type() == QEvent::MouseButtonRelease)
            sueltas.append(reloj.elapsed());
        return false;
    }

    void muestrear()
    {
        const QImage icono = pantalla(QRect(m_f->mapToGlobal(prueba::iconoTabla), QSize(16, 14)));
        muestras.append({reloj.elapsed(), prueba::muestraIcono(icono, {0, 0}, prueba::filasPegar),
                         prueba::muestraIcono(icono, {0, 0}, prueba::filasCopiar), m_f->Encendido()});
    }

    QElapsedTimer reloj;
    QList<Muestra> muestras;
    QList<qint64> pulsaciones;
    QList<qint64> sueltas;

private:
    frmTabla *m_f;
    QTimer m_muestreo;
};

} // namespace

class tst_x11Ventanas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { prueba::reiniciar(); }

    void contorno_data();
    void contorno();
    void arrastre_data();
    void arrastre();
    void arrastreRapido();
    void copiaConPunteroReal();
    void copiaDuranteUnParpadeo();
    void barraDeTareas();
    void minimizarYRestaurar_data();
    void minimizarYRestaurar();
    void programa();
    void cerrarPorElSistema();

private:
    void colocar(QPoint donde);
    frmTabla *m_f = nullptr;
};

void tst_x11Ventanas::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    prueba::prepararEntorno();
    m_f = prueba::iniciar<frmTabla>();
    QVERIFY(QTest::qWaitForWindowExposed(m_f));
}

void tst_x11Ventanas::colocar(QPoint donde)
{
    m_f->move(donde);
    QTRY_COMPARE(m_f->pos(), donde);
    QTRY_VERIFY(comoSePinta(m_f));
}

void tst_x11Ventanas::contorno_data()
{
    prueba::filasDelContorno(QColor::fromRgb(blanco));
}

// frmTabla's outline on screen: 446 by 274 pixels, the corners and the two
// bottom rows cut away, the three greens along its edge.
void tst_x11Ventanas::contorno()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, color);
    colocar(QPoint(100, 100));
    const QImage imagen = pantalla(QRect(m_f->pos(), m_f->size()));
    QCOMPARE(imagen.size(), QSize(446, 276));
    QCOMPARE(imagen.pixelColor(pixel), color);
}

void tst_x11Ventanas::arrastre_data()
{
    QTest::addColumn<QString>("pulsar");
    QTest::addColumn<QString>("soltar");
    QTest::addColumn<bool>("sigue");
    QTest::newRow("left alone") << "mousedown 1"
                                << "mouseup 1" << true;
    QTest::newRow("right") << "mousedown 3"
                           << "mouseup 3" << false;
    QTest::newRow("left then right held") << "mousedown 1 mousedown 3"
                                          << "mouseup 3 mouseup 1" << false;
}

// Grabbed 300 twips right of and 195 below its corner, the window keeps that
// point under the real pointer; other buttons leave it in place.
void tst_x11Ventanas::arrastre()
{
    QFETCH(QString, pulsar);
    QFETCH(QString, soltar);
    QFETCH(bool, sigue);
    const QPoint inicio(200, 150);
    colocar(inicio);
    const QPoint agarre = Twips::APixeles(QPoint(300, 195));
    Botones botones(m_f);
    xdotool(QStringLiteral("mousemove ") + punto(inicio + agarre) + QLatin1Char(' ') + pulsar);
    // Every press has reached the window before the pointer moves.
    QTRY_COMPARE(botones.pulsaciones, static_cast<int>(pulsar.count(QLatin1String("mousedown"))));
    for (const QPoint destino : {QPoint(260, 170), QPoint(400, 300), QPoint(150, 420)}) {
        xdotool(QStringLiteral("mousemove ") + punto(destino));
        if (sigue) {
            QTRY_COMPARE(m_f->pos(), destino - agarre);
        } else {
            QTRY_COMPARE(botones.ultimoMovimiento, destino); // the window has had the move
            QCOMPARE(m_f->pos(), inicio);
        }
    }
    xdotool(soltar);
    QTRY_COMPARE(botones.sueltas, static_cast<int>(soltar.count(QLatin1String("mouseup"))));
}

// A press, two moves and a release that all wait while the program is busy
// (it runs nothing while xdotool works): the window ends exactly as far
// from where it was as the pointer went.
void tst_x11Ventanas::arrastreRapido()
{
    const QPoint inicio(200, 150);
    colocar(inicio);
    const QPoint agarre = inicio + Twips::APixeles(QPoint(300, 195));
    Botones botones(m_f);
    xdotool(QStringLiteral("mousemove ") + punto(agarre) +
            QStringLiteral(" mousedown 1 mousemove_relative 25 15 mousemove_relative 25 15 mouseup 1"));
    QTRY_COMPARE(botones.sueltas, 1);
    QCOMPARE(botones.pulsaciones, 1);
    QCOMPARE(m_f->pos(), inicio + QPoint(50, 30));
}

// Two presses on the copy circle and a drag, all with the real pointer while
// the first confirmation runs: the paste picture stays until three seconds
// after the second press, the blink timer and the drag keep working, the
// clipboard holds the card's picture, and the copy picture comes back.
void tst_x11Ventanas::copiaConPunteroReal()
{
    const QPoint inicio(150, 150);
    colocar(inicio);
    QGuiApplication::clipboard()->clear();
    const QPoint circulo = inicio + Twips::APixeles(QPoint(3450, 2055));
    const QPoint fondo = inicio + Twips::APixeles(QPoint(300, 195));
    Registro registro(m_f);
    QProcess usuario;
    usuario.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), QStringLiteral("xdotool mousemove %1 click 1 sleep 1 click 1 sleep 0.5 "
                                                        "mousemove %2 mousedown 1 sleep 0.2 mousemove_relative 30 40 "
                                                        "sleep 0.2 mouseup 1")
                                             .arg(punto(circulo), punto(fondo))});
    QVERIFY(usuario.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(usuario.state() == QProcess::NotRunning && registro.pulsaciones.size() == 3 &&
                                 !registro.muestras.isEmpty() && registro.muestras.last().copia,
                             15000);
    QCOMPARE(registro.sueltas.size(), 3);
    const qint64 primera = registro.pulsaciones[0];
    const qint64 segunda = registro.pulsaciones[1];
    QVERIFY(registro.sueltas[0] < segunda); // released inside the first press's handler
    // The paste picture shows before the second press and stays from then on
    // until three seconds after it.
    qint64 pegaDesde = -1;
    for (const Registro::Muestra &m : registro.muestras)
        if (m.ms > primera && m.pega) {
            pegaDesde = m.ms;
            break;
        }
    QVERIFY(pegaDesde != -1);
    QVERIFY(pegaDesde < segunda);
    // The blink state changes from one sample to the next while the
    // confirmations run, the second one, nested in the first, included.
    bool cambios = false;
    bool cambiosTrasSegunda = false;
    for (qsizetype i = 0; i < registro.muestras.size(); ++i) {
        const Registro::Muestra &m = registro.muestras[i];
        if (m.ms >= pegaDesde && m.ms < segunda + 2900)
            QVERIFY2(m.pega, qPrintable(QString::number(m.ms)));
        if (i == 0 || m.ms >= segunda + 3000 || m.encendido == registro.muestras[i - 1].encendido)
            continue;
        if (registro.muestras[i - 1].ms > primera)
            cambios = true;
        if (registro.muestras[i - 1].ms > segunda)
            cambiosTrasSegunda = true;
    }
    QVERIFY(cambios);
    QVERIFY(cambiosTrasSegunda);
    QCOMPARE(m_f->pos(), inicio + QPoint(30, 40));
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(348, 164));
}

namespace {

// Presses the real pointer's left button the first time one of the main
// window's blinking frames is painted shown or hidden anew, that is, while a
// tick of the blink timer runs; the press is then waiting when the tick lets
// events run.
class PulsarEnUnParpadeo : public QObject
{
public:
    explicit PulsarEnUnParpadeo(frmTabla *f)
    {
        for (Forma *forma : f->findChildren<Forma *>())
            if (Tag(forma) == QLatin1String("H")) {
                forma->installEventFilter(this);
                m_antes.insert(forma, forma->Visible());
            }
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!pulsado && e->type() == QEvent::Paint && static_cast<Forma *>(o)->Visible() != m_antes.value(o)) {
            pulsado = true;
            xdotool(QStringLiteral("click 1"));
            // A round trip: the press, sent before the reply, is read by now.
            free(xcb_get_input_focus_reply(conexion(), xcb_get_input_focus(conexion()), nullptr));
        }
        return false;
    }

    bool pulsado = false;

private:
    QHash<QObject *, bool> m_antes;
};

} // namespace

// A press on the copy circle that is waiting while a blink tick lets events
// run: the blink timer keeps ticking through the confirmation it starts.
void tst_x11Ventanas::copiaDuranteUnParpadeo()
{
    const QPoint inicio(150, 150);
    colocar(inicio);
    xdotool(QStringLiteral("mousemove ") + punto(inicio + Twips::APixeles(QPoint(3450, 2055))));
    Registro registro(m_f);
    PulsarEnUnParpadeo pulsador(m_f);
    QTRY_VERIFY_WITH_TIMEOUT(pulsador.pulsado && registro.pulsaciones.size() == 1 && registro.sueltas.size() == 1 &&
                                 !registro.muestras.isEmpty() && registro.muestras.last().copia,
                             15000);
    const qint64 pulsacion = registro.pulsaciones[0];
    int cambios = 0;
    int pegando = 0;
    for (qsizetype i = 1; i < registro.muestras.size(); ++i) {
        const Registro::Muestra &antes = registro.muestras[i - 1];
        const Registro::Muestra &m = registro.muestras[i];
        if (antes.ms > pulsacion && m.pega && antes.pega) {
            ++pegando;
            if (m.encendido != antes.encendido)
                ++cambios;
        }
    }
    QVERIFY(pegando > 0);
    QVERIFY2(cambios >= 2, qPrintable(QString::number(cambios)));
}

namespace {

QString propiedad(const QWidget *ventana, const char *nombre)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(ventana->winId()), QString::fromLatin1(nombre)});
    xprop.waitForFinished();
    return QString::fromLatin1(xprop.readAllStandardOutput()).trimmed();
}

} // namespace

// The borderless main window is an ordinary window for the task bar, and
// the system may still minimise and close it.
void tst_x11Ventanas::barraDeTareas()
{
    QVERIFY(propiedad(m_f, "_NET_WM_WINDOW_TYPE").contains(QLatin1String("_NET_WM_WINDOW_TYPE_NORMAL")));
    QVERIFY(!propiedad(m_f, "_NET_WM_STATE").contains(QLatin1String("SKIP_TASKBAR")));
    // flags, functions, decorations...: functions count only with flag bit 0;
    // then they must allow minimise (8) and close (32), or be "all" (1).
    const QStringList hints = propiedad(m_f, "_MOTIF_WM_HINTS").section(QLatin1Char('='), 1).split(QLatin1Char(','));
    QVERIFY(hints.size() >= 3);
    const uint flags = hints[0].trimmed().toUInt(nullptr, 16);
    const uint funciones = hints[1].trimmed().toUInt(nullptr, 16);
    QVERIFY(!(flags & 1) || (funciones & 1) || ((funciones & 8) && (funciones & 32)));
    QCOMPARE(hints[2].trimmed().toUInt(nullptr, 16), 0u); // no border, no title bar
}

void tst_x11Ventanas::minimizarYRestaurar_data()
{
    QTest::addColumn<bool>("porImagen");
    QTest::newRow("minimise picture") << true;
    QTest::newRow("by the system") << false;
}

// The X server reports the main window iconified and then normal again, as
// a window manager does for the task bar: the windows open before come back.
void tst_x11Ventanas::minimizarYRestaurar()
{
    QFETCH(bool, porImagen);
    colocar(QPoint(150, 150));
    Ventana *tabla2 = Ventana::Buscar(QStringLiteral("frmTabla2"));
    Ventana *graficas = Ventana::Buscar(QStringLiteral("frmGraficas"));
    tabla2->show();
    graficas->hide();
    QVERIFY(QTest::qWaitForWindowExposed(tabla2));
    if (porImagen)
        xdotool(QStringLiteral("mousemove ") + punto(m_f->pos() + Twips::APixeles(QPoint(5800, 200))) +
                QStringLiteral(" click 1"));
    ponerEstadoWm(m_f, 3);
    QTRY_VERIFY(m_f->isMinimized());
    QTRY_VERIFY(!tabla2->isVisible());
    QCOMPARE(m_f->VentanasVisibles(), (QList<bool>{false, true, false, false, false}));
    ponerEstadoWm(m_f, 1);
    QTRY_VERIFY(!m_f->isMinimized());
    QTRY_VERIFY(tabla2->isVisible());
    QVERIFY(!graficas->isVisible());
    QVERIFY(m_f->isVisible());
    tabla2->hide();
}

// The program itself: a press on the copy circle puts the card on the
// clipboard for other programs, and the close picture ends it at once, even
// during the confirmation.
void tst_x11Ventanas::programa()
{
    m_f->hide();
    Programa zendrix;
    QVERIFY(zendrix.iniciar());
    const QPoint esquina = zendrix.esquina;
    const QRect tarjeta(esquina + Twips::APixeles(QPoint(1320, 120)), QSize(121, 145));
    QElapsedTimer reloj;
    reloj.start();
    xdotool(QStringLiteral("mousemove ") + punto(esquina + Twips::APixeles(QPoint(3450, 2055))) +
            QStringLiteral(" click 1"));
    QTRY_COMPARE(QGuiApplication::clipboard()->image().size(), QSize(348, 164));
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32).copy(113, 0, 121, 145),
             pantalla(tarjeta));
    xdotool(QStringLiteral("mousemove ") + punto(esquina + Twips::APixeles(QPoint(6300, 250))) +
            QStringLiteral(" click 1"));
    const qint64 cierre = reloj.elapsed();
    QVERIFY(zendrix.proceso.waitForFinished(5000));
    QCOMPARE(zendrix.proceso.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zendrix.proceso.exitCode(), 0);
    if (cierre < 2000) // the confirmation did not hold the end back
        QVERIFY(reloj.elapsed() < 3000);
    m_f->show();
}

// Closing the main window through the system ends the program, even with
// another of its windows open.
void tst_x11Ventanas::cerrarPorElSistema()
{
    m_f->hide();
    Programa zendrix;
    QVERIFY(zendrix.iniciar());
    xdotool(QStringLiteral("mousemove ") + punto(zendrix.esquina + Twips::APixeles(QPoint(700, 2400))) +
            QStringLiteral(" click 1"));
    QTRY_VERIFY(zendrix.ventanasVisibles().size() >= 2); // the table window shows
    pedirCierre(zendrix.id);
    QVERIFY(zendrix.proceso.waitForFinished(5000));
    QCOMPARE(zendrix.proceso.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zendrix.proceso.exitCode(), 0);
    m_f->show();
}

QTEST_MAIN(tst_x11Ventanas)
#include "tst_x11Ventanas.moc"
