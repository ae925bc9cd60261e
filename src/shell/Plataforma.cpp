#include "Plataforma.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

const char *const elegirOtra = "set DISPLAY (an X server) or WAYLAND_DISPLAY (a Wayland compositor) to a display "
                               "that runs, or choose a platform with QT_QPA_PLATFORM";

// The platform named by -platform NAME (or --platform NAME), as Qt reads it;
// empty when there is none.
QByteArray plataformaDeLaLinea(int argc, char **argv)
{
    QByteArray nombre;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            nombre = argv[++i];
    return nombre;
}

QByteArray plataformaPedida;   // the one Qt is about to start, for the failure's line
bool plataformaPuesta = false; // chosen here, not by the user

// The platform's name without its options ("xcb:option=..."), the first of
// a list ("wayland;xcb").
QByteArray soloElNombre(const QByteArray &plataforma)
{
    return plataforma.split(';').value(0).split(':').value(0);
}

QString lineaDeFallo()
{
    const QByteArray nombre = soloElNombre(plataformaPedida);
    if (nombre == "xcb")
        return QStringLiteral("zendrix: cannot open the X display \"%1\" (DISPLAY); %2")
            .arg(qEnvironmentVariable("DISPLAY"), QLatin1String(elegirOtra));
    if (nombre.startsWith("wayland")) {
        const QString pantalla = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        return QStringLiteral("zendrix: cannot open the Wayland display \"%1\" (WAYLAND_DISPLAY) with Qt's "
                              "Wayland plug-in (package qt6-wayland); %2")
            .arg(pantalla, QLatin1String(elegirOtra));
    }
    return QStringLiteral("zendrix: the platform \"%1\" cannot start; %2")
        .arg(QString::fromLocal8Bit(plataformaPedida), QLatin1String(elegirOtra));
}

struct Retenido
{
    QtMsgType tipo;
    QByteArray categoria;
    QString texto;
};

QList<Retenido> retenidos;
QtMessageHandler anterior = nullptr;

void retener(QtMsgType tipo, const QMessageLogContext &contexto, const QString &texto)
{
    if (tipo == QtFatalMsg) {
        // Qt would abort next: a line and a plain exit instead, with no core.
        std::fprintf(stderr, "%s\n", qUtf8Printable(lineaDeFallo()));
        std::fflush(stderr);
        std::_Exit(1);
    }
    retenidos.append({tipo, QByteArray(contexto.category), texto});
}

} // namespace

QString PrepararPlataforma(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
    plataformaPedida = plataformaDeLaLinea(argc, argv);
    if (plataformaPedida.isEmpty())
        plataformaPedida = qgetenv("QT_QPA_PLATFORM");
    if (!plataformaPedida.isEmpty())
        return QString();
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        plataformaPedida = QByteArrayLiteral("xcb");
    else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        plataformaPedida = QByteArrayLiteral("wayland");
    else
        return QStringLiteral("zendrix: no display to open the windows on: neither DISPLAY (an X server) nor "
                              "WAYLAND_DISPLAY (a Wayland compositor) is set; set one of them, or choose a "
                              "platform with QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", plataformaPedida);
    plataformaPuesta = true;
    return QString();
}

void VigilarArranquePlataforma()
{
    retenidos.clear();
    anterior = qInstallMessageHandler(retener);
}

void PlataformaArrancada()
{
    // Read once started: the programs the links open (a browser, a mail
    // program) choose their own window system.
    if (plataformaPuesta)
        qunsetenv("QT_QPA_PLATFORM");
    qInstallMessageHandler(anterior);
    for (const Retenido &r : std::as_const(retenidos)) {
        const QMessageLogContext contexto(nullptr, 0, nullptr, r.categoria.constData());
        qt_message_output(r.tipo, contexto, r.texto);
    }
    retenidos.clear();
}

bool EnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
