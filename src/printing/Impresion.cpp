#include "Impresion.h"

#include "SuperficieImpresora.h"
#include "pages/ErrorImpresion.h"
#include "pages/modImprimir.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

FabricaDeSuperficies fabricaActual;

std::shared_ptr<Superficie> superficieNueva()
{
    if (fabricaActual)
        return fabricaActual();
    return std::make_shared<SuperficieImpresora>();
}

} // namespace

void PonerFabricaDeSuperficies(FabricaDeSuperficies fabrica)
{
    fabricaActual = std::move(fabrica);
}

void MostrarErrorImpresion(const ErrorImpresion &error)
{
    QMessageBox caja(QMessageBox::Warning, QStringLiteral("Zendrix"), MensajeErrorImpresion(error),
                     QMessageBox::Ok | QMessageBox::Cancel);
    caja.setTextFormat(Qt::PlainText);
    caja.exec();
}

void EjecutarImpresion(const std::function<void(Superficie &)> &dibujo)
{
    std::shared_ptr<Superficie> superficie;
    try {
        superficie = superficieNueva();
        dibujo(*superficie);
        superficie->TerminarDocumento();
    } catch (const ErrorImpresion &error) {
        if (superficie)
            superficie->Abandonar();
        superficie.reset();
        MostrarErrorImpresion(error);
    }
}

void ImprimirDatos(const HojaDatos &hoja)
{
    // The margins are read before the printer is asked for: a margin that is
    // not a number is reported as such, printer or not.
    try {
        MargenEnMilimetros(hoja.margenSuperior, Margen::Superior);
        MargenEnMilimetros(hoja.margenLateral, Margen::Lateral);
    } catch (const ErrorImpresion &error) {
        MostrarErrorImpresion(error);
        return;
    }
    EjecutarImpresion([&hoja](Superficie &s) { ImprimirDatos(s, hoja); });
}

void ImprimirGrafica(const PaginaGrafica &pagina)
{
    EjecutarImpresion([&pagina](Superficie &s) { ImprimirGrafica(s, pagina); });
}

void ImprimirTabla(std::uint8_t filtro, const LetrasCeldas &letras)
{
    if (ImprimiendoTabla())
        return;
    const EntornoTabla entorno{letras, [] { QCoreApplication::processEvents(); }};
    EjecutarImpresion([&](Superficie &s) { ImprimirTabla(s, filtro, entorno); });
}
