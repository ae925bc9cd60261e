#include "shell/Control.h"
#include "shell/Ventana.h"
#include "windows/Ventanas.h"
#include "windows/frmTabla.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zendrix"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    PrepararFuentes();
    PonerFabricaDeVentanas(CrearVentana);
    CargarVentana(QStringLiteral("frmTabla"));
    const int resultado = ProgramaTerminado() ? 0 : QApplication::exec();
    DescargarVentanas();
    return resultado;
}
