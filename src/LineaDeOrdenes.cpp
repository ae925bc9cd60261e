#include "LineaDeOrdenes.h"

#include "export/Exportar.h"
#include "language/Ajustes.h"
#include "pages/Fuentes.h"
#include "windows/ComprobacionIdioma.h"
#include "windows/Ventanas.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

// A mode of the command line: its options, and what runs it once the command
// line has been read; it gives the exit status, or throws FalloExportacion
// with the status and the one line to write. A command line asks for a mode
// when it gives any of the mode's options. A new mode is a row of its own.
// A mode that builds the windows (offscreen) needs the widgets' application
// object.
struct Modo
{
    QList<QCommandLineOption> opciones;
    int (*ejecutar)(const QCommandLineParser &linea);
    bool ventanas = false;
};

int exportar(const QCommandLineParser &linea)
{
    Exportar(LeerExportacion(linea));
    return 0;
}

const QString comprobarIdioma = QStringLiteral("check-language");

int comprobar(const QCommandLineParser &linea)
{
    PrepararVentanas();
    QTextStream salida(stdout);
    QTextStream errores(stderr);
    return ComprobarArchivoIdioma(linea.value(comprobarIdioma), salida, errores);
}

const QList<Modo> &modos()
{
    static const QList<Modo> todos{
        {OpcionesExportacion(), exportar},
        {{QCommandLineOption(comprobarIdioma,
                             QStringLiteral("Check a language file: its encoding and language name, then one line "
                                            "per problem (a missing, unknown, empty or cut text, a character no "
                                            "face draws, a caption that does not fit its place)."),
                             QStringLiteral("FILE"))},
         comprobar,
         true},
    };
    return todos;
}

bool pideElModo(const QCommandLineParser &linea, const Modo &modo)
{
    for (const QCommandLineOption &o : modo.opciones)
        if (linea.isSet(o.names().constFirst()))
            return true;
    return false;
}

QStringList argumentos(int argc, char *argv[])
{
    QStringList lista;
    for (int i = 0; i < argc; ++i)
        lista << QString::fromLocal8Bit(argv[i]);
    return lista;
}

// Whether an argument before a "--" names an option of a mode: --NAME or
// --NAME=VALUE, or the help or the version by any of their names.
bool pideUnModo(const QStringList &argumentos, const QList<QCommandLineOption> &opciones)
{
    static const QStringList ayudaYVersion{QStringLiteral("-h"),         QStringLiteral("-?"),
                                           QStringLiteral("-v"),         QStringLiteral("--help"),
                                           QStringLiteral("--help-all"), QStringLiteral("--version")};
    for (const QString &a : argumentos.mid(1)) {
        if (a == QLatin1String("--"))
            break;
        if (ayudaYVersion.contains(a))
            return true;
        if (!a.startsWith(QLatin1String("--")))
            continue;
        const QString nombre = a.mid(2).section(QLatin1Char('='), 0, 0);
        for (const QCommandLineOption &o : opciones)
            if (o.names().contains(nombre))
                return true;
    }
    return false;
}

void escribir(std::FILE *salida, const QString &texto)
{
    std::fputs(texto.toLocal8Bit().constData(), salida);
    std::fflush(salida);
}

int fallo(int estado, const QString &linea)
{
    escribir(stderr, QStringLiteral("zendrix: ") + linea + QLatin1Char('\n'));
    return estado;
}

// The line for a command line the parser could not read: an option given
// last without its value names what it accepts.
QString errorDeLectura(const QCommandLineParser &linea, const QStringList &argumentos,
                       const QList<QCommandLineOption> &opciones)
{
    const QString ultimo = argumentos.last();
    for (const QCommandLineOption &o : opciones)
        if (!o.valueName().isEmpty() && ultimo == QLatin1String("--") + o.names().constFirst())
            return QStringLiteral("%1 is missing its value; accepted values: %2")
                .arg(ultimo, o.valueName().replace(QLatin1Char('|'), QLatin1String(", ")));
    QString error = linea.errorText();
    if (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    return error + QStringLiteral("; zendrix --help lists the options");
}

// Qt's own notes and warnings would stand beside the one line the mode
// writes on an error; only its critical messages are let through.
QtMessageHandler anterior = nullptr;

void soloCriticos(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensaje)
{
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        anterior(tipo, contexto, mensaje);
}

QString descripcion()
{
    return TituloVersion() +
           QStringLiteral(", a periodic table of the elements.\n"
                          "Without options it opens its windows. With --export it writes the data sheet, the "
                          "graph page or the table page, as they print, to a PDF or PNG file, and opens no "
                          "window; it needs no display and no printer:\n"
                          "  zendrix --export table --filter gases --language ZXEnglish.lng --output gases.pdf\n"
                          "Exit status: 0 written; 1 the file could not be written; 2 a bad option or value.\n"
                          "With --check-language it checks a language file for a translator, with no display:\n"
                          "  zendrix --check-language ~/.local/share/Zendrix/ZXSvenska.lng\n"
                          "Exit status: 0 no problem found; 1 problems found; 2 the file cannot be read, or a bad "
                          "option.");
}

} // namespace

std::optional<int> EjecutarLineaDeOrdenes(int argc, char *argv[])
{
    const QStringList lista = argumentos(argc, argv);
    QList<QCommandLineOption> opciones;
    for (const Modo &modo : modos())
        opciones << modo.opciones;
    if (!pideUnModo(lista, opciones))
        return std::nullopt;

    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    anterior = qInstallMessageHandler(soloCriticos);
    int soloElPrograma = 1; // Qt's own options are the windows'
    bool ventanas = false;
    for (const Modo &modo : modos())
        ventanas = ventanas || (modo.ventanas && pideUnModo(lista, modo.opciones));
    const std::unique_ptr<QGuiApplication> aplicacion(ventanas ? new QApplication(soloElPrograma, argv)
                                                               : new QGuiApplication(soloElPrograma, argv));
    QGuiApplication::setApplicationName(QStringLiteral("Zendrix"));
    QLocale::setDefault(QLocale::c());
    PrepararFuentes();

    QCommandLineParser linea;
    linea.setApplicationDescription(descripcion());
    const QCommandLineOption ayuda = linea.addHelpOption();
    const QCommandLineOption version = linea.addVersionOption();
    linea.addOptions(opciones);
    if (!linea.parse(lista))
        return fallo(2, errorDeLectura(linea, lista, opciones));
    // Qt's own options, which --help-all would add, are the windows'.
    if (linea.isSet(ayuda) || linea.isSet(QStringLiteral("help-all"))) {
        escribir(stdout, linea.helpText());
        return 0;
    }
    if (linea.isSet(version)) {
        escribir(stdout, TituloVersion() + QLatin1Char('\n'));
        return 0;
    }
    if (!linea.positionalArguments().isEmpty())
        return fallo(2, QStringLiteral("\"%1\": not an option; zendrix --help lists the options")
                            .arg(linea.positionalArguments().constFirst()));
    const Modo *pedido = nullptr;
    for (const Modo &modo : modos()) {
        if (!pideElModo(linea, modo))
            continue;
        if (pedido)
            return fallo(2, QStringLiteral("--%1 and --%2 are two modes; one at a time")
                                .arg(pedido->opciones.constFirst().names().constFirst(),
                                     modo.opciones.constFirst().names().constFirst()));
        pedido = &modo;
    }
    try {
        return pedido->ejecutar(linea);
    } catch (const FalloExportacion &f) {
        return fallo(f.estado, f.linea);
    }
}
