// Print jobs against a print server that hangs, and a program asked to end,
// on a private X server (conXvfb.sh) and a print server of its own
// (conCups.sh). The server stopped with SIGSTOP before IMPRIMIR TABLA: the
// windows keep blinking on screen while the job waits, the box says that no
// print server answers once the bound has run out, and nothing reaches the
// queue when the server goes on. The server stopped while the page is being
// drawn: the same, for the handover. The program itself, as a user starts
// it: SIGTERM, SIGINT or SIGHUP during a job end it as its close picture
// does, and its job folder goes; at start it sweeps the job folders of its
// own that a process left behind, and nothing else.

#include "CajaMensaje.h"
#include "Entorno.h"
#include "ProgramaX11.h"
#include "ServidorDePrueba.h"
#include "pages/Twips.h"
#include "printing/EsperaAcotada.h"
#include "shell/Control.h"
#include "shell/Etiqueta.h"
#include "shell/Forma.h"
#include "windows/frmTabla.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using prueba::pantalla;
using prueba::punto;
using prueba::xdotool;

namespace {

const QString sinServidor = QStringLiteral("Error número 1001\r\n\r\nNo responde ningún servidor de impresión.");

// What the screen shows while a press waits: whether a blinking frame of the
// table window is drawn, at each look, and when the error box shows, which
// it answers with OK. Ready to stop the print server when the job's page
// appears in its folder.
class Registro : public prueba::EsperaDeCaja
{
public:
    struct Muestra
    {
        qint64 ms;
        bool marco;
    };

    explicit Registro(Forma *marco)
        : EsperaDeCaja(10)
        , m_marco(marco)
    {}

    static QStringList paginas()
    {
        const QString carpetas = QStringLiteral("zendrix-%1-*").arg(QCoreApplication::applicationPid());
        QStringList hallados;
        for (const QString &c : QDir::temp().entryList({carpetas}, QDir::Dirs))
            if (QFileInfo::exists(QDir::temp().filePath(c + QStringLiteral("/pagina.pdf"))))
                hallados << c;
        return hallados;
    }

    // The blinks seen between two moments: changes of the frame on screen.
    int Parpadeos(qint64 desde, qint64 hasta) const
    {
        int n = 0;
        for (qsizetype i = 1; i < muestras.size(); ++i)
            n += muestras[i].ms > desde && muestras[i].ms < hasta;
        return n;
    }

    QList<Muestra> muestras; // each change of the frame
    bool detenerConLaPagina = false;
    qint64 detenido = -1;

protected:
    void Mirar() override
    {
        if (detenerConLaPagina && detenido < 0 && !paginas().isEmpty()) {
            prueba::detenerServidor(true);
            detenido = reloj.elapsed();
        }
        // The frame's top edge, drawn red, or the window's ground.
        const QImage borde = pantalla(QRect(m_marco->mapToGlobal(QPoint(m_marco->width() / 2 - 1, 0)), QSize(3, 2)));
        bool rojo = false;
        for (int y = 0; y < borde.height(); ++y)
            for (int x = 0; x < borde.width(); ++x)
                rojo = rojo || borde.pixel(x, y) == qRgb(255, 0, 0);
        if (muestras.isEmpty() || muestras.last().marco != rojo)
            muestras.append({reloj.elapsed(), rojo});
    }

private:
    Forma *m_marco;
};

} // namespace

class E2eTrabajos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void servidorDetenido_data();
    void servidorDetenido();
    void senalDuranteUnTrabajo_data();
    void senalDuranteUnTrabajo();
    void carpetasHuerfanas();

private:
    frmTabla *m_principal = nullptr;
    Ventana *m_tabla = nullptr;
};

void E2eTrabajos::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("ZENDRIX_CUPSD").isEmpty(), "run through conCups.sh");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    prueba::prepararEntorno();
    m_principal = prueba::iniciar<frmTabla>();
    m_tabla = Ventana::Buscar(QStringLiteral("frmTabla2"));
    QVERIFY(m_principal && m_tabla);
    m_principal->move(20, 20);
    m_tabla->move(20, 320);
    m_tabla->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tabla));
}

void E2eTrabajos::cleanupTestCase()
{
    prueba::detenerServidor(false);
    prueba::reiniciar();
}

void E2eTrabajos::servidorDetenido_data()
{
    QTest::addColumn<bool>("alDibujar"); // stopped once the page is being drawn, else before the press
    QTest::newRow("before the press: finding the queue hangs") << false;
    QTest::newRow("while the page is drawn: the handover hangs") << true;
}

// The print server stopped: IMPRIMIR TABLA waits, the frames blink on
// screen all the while, the box comes once the ten seconds have run out,
// and when the server goes on, nothing of the job reaches the queue.
void E2eTrabajos::servidorDetenido()
{
    QFETCH(bool, alDibujar);
    const int trabajos = int(prueba::trabajosDeLaCola().size());
    const int pdfs = prueba::pdfsEscritos();
    Forma *marco = m_tabla->findChild<Forma *>(QStringLiteral("shpImprimirTabla"));
    QVERIFY(marco);
    Registro registro(marco);
    QTest::qWait(1500); // blinking before the press
    registro.detenerConLaPagina = alDibujar;
    if (!alDibujar) {
        prueba::detenerServidor(true);
        registro.detenido = registro.reloj.elapsed();
    }
    const qint64 pulsado = registro.reloj.elapsed();
    QTest::mouseClick(m_tabla->findChild<Etiqueta *>(QStringLiteral("lblImprimirTabla")), Qt::LeftButton, {},
                      QPoint(4, 4));
    const qint64 vuelta = registro.reloj.elapsed();
    prueba::detenerServidor(false);
    const qint64 sigue = registro.reloj.elapsed();

    QCOMPARE(registro.texto, sinServidor);
    QVERIFY(registro.detenido >= 0);
    // The bound: ten seconds of waiting for the server, from the stop.
    QVERIFY2(registro.caja - registro.detenido >= 9900 && registro.caja - registro.detenido < 12000,
             qPrintable(QString::number(registro.caja - registro.detenido)));
    const int parpadeos = registro.Parpadeos(registro.detenido, registro.caja);
    QVERIFY2(parpadeos >= 10, qPrintable(QString::number(parpadeos)));
    // Nothing of the abandoned job comes later.
    QTRY_COMPARE_WITH_TIMEOUT(TrabajosEnSegundoPlano(), 0, 30000);
    const qint64 terminado = registro.reloj.elapsed();
    QTest::qWait(3000);
    QCOMPARE(int(prueba::trabajosDeLaCola().size()), trabajos);
    QCOMPARE(prueba::pdfsEscritos(), pdfs);
    QVERIFY(Registro::paginas().isEmpty());

    qInfo(
        "timeline, ms: press %lld; server stopped %lld; box %lld; %d blinks on screen in between, the "
        "first at %lld; press returned %lld; server went on %lld; the waiting thread ended by %lld",
        pulsado, registro.detenido, registro.caja, parpadeos,
        [&] {
            for (const Registro::Muestra &m : registro.muestras)
                if (m.ms > registro.detenido)
                    return m.ms;
            return qint64(-1);
        }(),
        vuelta, sigue, terminado);
}

namespace {

// The program as a user starts it, with a temporary folder of its own.
struct ProgramaConCarpeta : prueba::Programa
{
    QTemporaryDir temporal;

    bool Iniciar()
    {
        const QByteArray antes = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporal.path()));
        const bool iniciado = iniciar();
        qputenv("TMPDIR", antes);
        return iniciado;
    }
    // The job folders and what the tests put beside them; the platform
    // keeps a folder of its own there too.
    QStringList Carpetas() const
    {
        return QDir(temporal.path())
            .entryList({QStringLiteral("zendrix*"), QStringLiteral("objetivo")},
                       QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }
};

// A process number that no process has now.
qint64 procesoTerminado()
{
    QProcess p;
    p.start(QStringLiteral("true"), {});
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999999;
}

} // namespace

void E2eTrabajos::senalDuranteUnTrabajo_data()
{
    QTest::addColumn<int>("senal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// The program waits for a stopped print server with its job's folder made;
// the signal ends it as its close picture does: the event loop ends, the
// program exits normally, and its folder goes.
void E2eTrabajos::senalDuranteUnTrabajo()
{
    QFETCH(int, senal);
    const int trabajos = int(prueba::trabajosDeLaCola().size());
    m_principal->hide();
    m_tabla->hide();
    ProgramaConCarpeta zendrix;
    QVERIFY(zendrix.Iniciar());
    // IMPRIMIR on the main window, then on the print window.
    xdotool(QStringLiteral("mousemove ") + punto(zendrix.esquina + Twips::APixeles(QPoint(697, 3007))) +
            QStringLiteral(" click 1"));
    QPoint hoja;
    QTRY_VERIFY((hoja = zendrix.esquinaDeVentana(QSize(632, 302))) != QPoint(-1, -1));
    prueba::detenerServidor(true);
    xdotool(QStringLiteral("mousemove ") + punto(hoja + Twips::APixeles(QPoint(5857, 3952))) +
            QStringLiteral(" click 1"));
    QTRY_COMPARE(zendrix.Carpetas().size(), 1);
    QVERIFY(zendrix.Carpetas().first().startsWith(QStringLiteral("zendrix-%1-").arg(zendrix.proceso.processId())));

    ::kill(static_cast<pid_t>(zendrix.proceso.processId()), senal);
    const bool terminado = zendrix.proceso.waitForFinished(5000);
    prueba::detenerServidor(false);
    m_principal->show();
    m_tabla->show();
    QVERIFY(terminado);
    QCOMPARE(zendrix.proceso.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zendrix.proceso.exitCode(), 0);
    QCOMPARE(zendrix.Carpetas(), QStringList());
    QTest::qWait(2000);
    QCOMPARE(int(prueba::trabajosDeLaCola().size()), trabajos);
}

// At start the program removes the job folders of the user's that a process
// left behind, and leaves a running program's, another user's, links, files
// and other names.
void E2eTrabajos::carpetasHuerfanas()
{
    if (::geteuid() != 0)
        QSKIP("another user's folder needs root");
    m_principal->hide();
    m_tabla->hide();
    ProgramaConCarpeta zendrix;
    const QDir t(zendrix.temporal.path());
    const QString muerto = QString::number(procesoTerminado());
    const QString vivo = QString::number(QCoreApplication::applicationPid());
    const auto carpeta = [&t](const QString &nombre) {
        QVERIFY(t.mkpath(nombre));
        QFile pagina(t.filePath(nombre + QStringLiteral("/pagina.pdf")));
        QVERIFY(pagina.open(QIODevice::WriteOnly));
        pagina.write("%PDF-1.4");
    };
    carpeta(QStringLiteral("zendrix-%1-Abc123").arg(muerto));
    carpeta(QStringLiteral("zendrix-%1-Def456").arg(vivo));
    carpeta(QStringLiteral("zendrix-%1-Ghi789").arg(muerto));
    QCOMPARE(::chown(QFile::encodeName(t.filePath(QStringLiteral("zendrix-%1-Ghi789").arg(muerto))).constData(), 65534,
                     65534),
             0);
    carpeta(QStringLiteral("objetivo"));
    QVERIFY(QFile::link(t.filePath(QStringLiteral("objetivo")),
                        t.filePath(QStringLiteral("zendrix-%1-Jkl012").arg(muerto))));
    QFile archivo(t.filePath(QStringLiteral("zendrix-%1-Mno345").arg(muerto)));
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    carpeta(QStringLiteral("zendrix-cups.Pqr678"));
    const QStringList antes = zendrix.Carpetas();

    QVERIFY(zendrix.Iniciar());
    QStringList quedan = antes;
    quedan.removeOne(QStringLiteral("zendrix-%1-Abc123").arg(muerto));
    QCOMPARE(zendrix.Carpetas(), quedan);
    QVERIFY(QFileInfo::exists(t.filePath(QStringLiteral("objetivo/pagina.pdf"))));
    ::kill(static_cast<pid_t>(zendrix.proceso.processId()), SIGTERM);
    QVERIFY(zendrix.proceso.waitForFinished(5000));
    QCOMPARE(zendrix.proceso.exitCode(), 0);
    m_principal->show();
    m_tabla->show();
}

QTEST_MAIN(E2eTrabajos)
#include "e2e_trabajos.moc"
