#include "printing/CarpetaTrabajo.h"
#include "shell/Control.h"
#include "shell/MedidaArranque.h"
#include "shell/Plataforma.h"
#include "shell/Senales.h"
#include "shell/Ventana.h"
#include "shell/modGraficos.h"
#include "windows/ComprobacionIdioma.h"
#include "windows/Ventanas.h"
#include "windows/frmTabla.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStyleFactory>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

void prepararAplicacion()
{
    QApplication::setApplicationName(QStringLiteral("Zendrix"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    PrepararFuentes();
    RegistrarVentanas();
}

// Qt's notes (no runtime folder, no window masks offscreen) would stand among
// the check's lines; only its critical messages are let through.
QtMessageHandler anterior = nullptr;

void soloCriticos(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensaje)
{
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        anterior(tipo, contexto, mensaje);
}

// zendrix --check-language FILE: no window shown, no display needed.
int comprobarIdioma(int argc, char *argv[])
{
    QTextStream salida(stdout);
    QTextStream errores(stderr);
    if (argc != 3) {
        errores << "zendrix: --check-language takes one language file: zendrix --check-language FILE\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    anterior = qInstallMessageHandler(soloCriticos);
    int soloElPrograma = 1;
    QApplication app(soloElPrograma, argv);
    prepararAplicacion();
    return ComprobarArchivoIdioma(QString::fromLocal8Bit(argv[2]), salida, errores);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--check-language") == 0)
        return comprobarIdioma(argc, argv);
    PrepararPlataforma();
    QApplication app(argc, argv);
    EmpezarMedidaArranque();
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zendrix.Zendrix"));
    QIcon icono;
    for (const int lado : {16, 24, 32, 48, 64})
        icono.addPixmap(QPixmap::fromImage(ImagenIncluida(QStringLiteral(":/icono/zendrix-%1.png").arg(lado), "png")));
    QApplication::setWindowIcon(icono);
    prepararAplicacion();
    // Asked to end by the system, the program ends as when the user closes it.
    TerminarConSenales([] { TerminarPrograma(); });
    BarrerCarpetasHuerfanas();
    Ventana *principal = CargarVentana(VentanaPrincipal());
    if (!ProgramaTerminado())
        TerminarMedidaArranque(principal->windowHandle());
    const int resultado = ProgramaTerminado() ? 0 : QApplication::exec();
    DescargarVentanas();
    return resultado;
}
