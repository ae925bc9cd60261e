// What the running program costs on a real X server, in processor time (user
// and system, every thread, from getrusage): one blink tick, the same tick
// after the processor's caches were filled with other data (as after the
// timer's 700 ms of sleep on a busy machine), one property switch of the
// graph window with its full redraw, and one second of idling.
// Run on an X server: bench/suelo.sh runs it on its private Xvfb, or
//   tests/conXvfb.sh build/bench/bench_x11
// BENCH_SEGUNDOS=N makes each idling measure last N seconds (7 by default),
// long enough to attach a profiler to it.
// For instruction counts, which a loaded machine does not change:
//   tests/conXvfb.sh valgrind --tool=callgrind --toggle-collect='BenchX11::*()' build/bench/bench_x11 FUNCTION

#include "Entorno.h"

#include "shell/Plataforma.h"
#include "windows/frmGraficas.h"
#include "windows/frmTabla.h"

#include <QComboBox>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <vector>

namespace {

double cpuMs()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(uso.ru_utime) + ms(uso.ru_stime);
}

// Runs the event loop until what an event left to do (repaints, queued
// calls) is done.
void asentar()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Runs the real event loop, blocking between events, for that long.
void esperar(int ms)
{
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

void mostrarTodas(bool todas)
{
    for (const FilaVentana &fila : TablaVentanas().subspan(1)) {
        Ventana *v = Ventana::Buscar(QLatin1String(fila.nombre));
        v->setVisible(todas);
        if (todas)
            QVERIFY(QTest::qWaitForWindowExposed(v));
    }
    esperar(200);
}

// The main window alone, and every window open.
void filasVentanas()
{
    QTest::addColumn<bool>("todas");
    QTest::newRow("main window alone") << false;
    QTest::newRow("all windows open") << true;
}

void informar(const QString &que, double cpu, int veces, const char *unidad)
{
    qInfo().noquote() << QStringLiteral("%1: %2 ms of CPU %3 (%4 runs)")
                             .arg(que)
                             .arg(cpu / veces, 0, 'f', 3)
                             .arg(QLatin1String(unidad))
                             .arg(veces);
}

} // namespace

class BenchX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { prueba::reiniciar(); }
    void parpadeo_data();
    void parpadeo();
    void parpadeoEnFrio_data();
    void parpadeoEnFrio();
    void cambioDePropiedad_data();
    void cambioDePropiedad();
    void reposo_data();
    void reposo();

private:
    frmTabla *m_f = nullptr;
    QTimer *m_timer1 = nullptr;
};

void BenchX11::initTestCase()
{
    QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb"));
    prueba::prepararEntorno();
    m_f = prueba::iniciar<frmTabla>();
    QVERIFY(QTest::qWaitForWindowExposed(m_f));
    m_timer1 = m_f->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(m_timer1);
}

void BenchX11::parpadeo_data()
{
    filasVentanas();
}

// One tick, which hides or shows the frames, and its repaints.
void BenchX11::parpadeo()
{
    QFETCH(bool, todas);
    mostrarTodas(todas);
    m_timer1->stop();
    const bool antes = m_f->Encendido();
    constexpr int veces = 40; // as many hiding as showing
    const double cpu = cpuMs();
    for (int i = 0; i < veces; ++i) {
        m_f->Timer1_Timer();
        asentar();
    }
    informar(QStringLiteral("blink tick, %1").arg(QLatin1String(QTest::currentDataTag())), cpuMs() - cpu, veces,
             "per tick");
    QCOMPARE(m_f->Encendido(), antes);
    m_timer1->start();
}

void BenchX11::parpadeoEnFrio_data()
{
    filasVentanas();
}

// One tick with cold caches: before each, the bench writes over more memory
// than the processor's caches hold; only the ticks are timed. Idling costs
// what these do, at 10 ticks every 7 seconds; unlike the idle measures it
// hardly changes with what else the machine runs.
void BenchX11::parpadeoEnFrio()
{
    QFETCH(bool, todas);
    mostrarTodas(todas);
    m_timer1->stop();
    const bool antes = m_f->Encendido();
    std::vector<char> otra(std::size_t(64) << 20);
    constexpr int veces = 40;
    double cpu = 0;
    for (int i = 0; i < veces; ++i) {
        for (std::size_t j = 0; j < otra.size(); j += 64)
            otra[j] = static_cast<char>(otra[j] + 1);
        const double desde = cpuMs();
        m_f->Timer1_Timer();
        asentar();
        cpu += cpuMs() - desde;
    }
    informar(QStringLiteral("blink tick with cold caches, %1").arg(QLatin1String(QTest::currentDataTag())), cpu, veces,
             "per tick");
    QCOMPARE(m_f->Encendido(), antes);
    m_timer1->start();
}

void BenchX11::cambioDePropiedad_data()
{
    QTest::addColumn<int>("propiedad");
    QTest::newRow("density to boiling point") << 2;
}

// Density and another property in turn, each a full redraw with its pauses.
void BenchX11::cambioDePropiedad()
{
    QFETCH(int, propiedad);
    mostrarTodas(false);
    auto *g = qobject_cast<frmGraficas *>(Ventana::Buscar(QStringLiteral("frmGraficas")));
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    auto *lista = g->findChild<QComboBox *>(QStringLiteral("cboLista"));
    m_timer1->stop();
    const auto cambiar = [&] {
        lista->setCurrentIndex(lista->currentIndex() == 0 ? propiedad : 0);
        asentar();
    };
    constexpr int veces = 20;
    const double cpu = cpuMs();
    for (int i = 0; i < veces; ++i)
        cambiar();
    informar(QStringLiteral("property switch with full redraw"), cpuMs() - cpu, veces, "per switch");
    QCOMPARE(g->findChild<QWidget *>(QStringLiteral("lblPuntoCero"))->isHidden(), lista->currentIndex() == 0);
    m_timer1->start();
    g->hide();
}

void BenchX11::reposo_data()
{
    filasVentanas();
}

// The event loop left to itself, the blink timer running.
void BenchX11::reposo()
{
    QFETCH(bool, todas);
    mostrarTodas(todas);
    esperar(1000);
    const int pedidos = qEnvironmentVariableIntValue("BENCH_SEGUNDOS");
    const int segundos = pedidos > 0 ? pedidos : 7; // ten ticks by default
    const double antes = cpuMs();
    esperar(segundos * 1000);
    informar(QStringLiteral("idle, %1").arg(QLatin1String(QTest::currentDataTag())), cpuMs() - antes, segundos,
             "per second");
    QVERIFY(m_timer1->isActive());
}

// As the program starts.
int main(int argc, char *argv[])
{
    PrepararPlataforma(argc, argv);
    QApplication app(argc, argv);
    BenchX11 bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_x11.moc"
