#include "LineaDeOrdenes.h"
#include "printing/CarpetaTrabajo.h"
#include "shell/Control.h"
#include "shell/MedidaArranque.h"
#include "shell/Plataforma.h"
#include "shell/Senales.h"
#include "shell/Ventana.h"
#include "shell/modGraficos.h"
#include "windows/Ventanas.h"
#include "windows/frmTabla.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The command-line modes (an export, a language check, help, the version)
    // run by themselves on the offscreen platform, before a display is looked
    // for.
    if (const std::optional<int> estado = EjecutarLineaDeOrdenes(argc, argv))
        return *estado;
    if (const QString sinPantalla = PrepararPlataforma(argc, argv); !sinPantalla.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(sinPantalla));
        return 1;
    }
    VigilarArranquePlataforma();
    QApplication app(argc, argv);
    PlataformaArrancada();
    EmpezarMedidaArranque();
    QApplication::setApplicationName(QStringLiteral("Zendrix"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.zendrix.Zendrix"));
    QIcon icono;
    for (const int lado : {16, 24, 32, 48, 64})
        icono.addPixmap(QPixmap::fromImage(ImagenIncluida(QStringLiteral(":/icono/zendrix-%1.png").arg(lado), "png")));
    QApplication::setWindowIcon(icono);
    PrepararFuentes();
    // Asked to end by the system, the program ends as when the user closes it.
    TerminarConSenales([] { TerminarPrograma(); });
    BarrerCarpetasHuerfanas();
    PrepararVentanas();
    Ventana *principal = CargarVentana(VentanaPrincipal());
    if (!ProgramaTerminado())
        TerminarMedidaArranque(principal->windowHandle());
    const int resultado = ProgramaTerminado() ? 0 : QApplication::exec();
    DescargarVentanas();
    return resultado;
}
