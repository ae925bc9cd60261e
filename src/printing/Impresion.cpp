#include "Impresion.h"

#include "pages/ErrorImpresion.h"
#include "pages/PaginaTabla.h"
#include "SuperficieImpresora.h"
#include "catalogue/modIdentificador.h"
#include "windows/frmImprimir.h"
#include "language/Catalogo.h"
#include "pages/modImprimir.h"
#include "shell/CajaImagen.h"
#include "shell/Control.h"
#include "shell/Controles.h"
#include "shell/Etiqueta.h"
#include "windows/frmTabla2.h"
#include "pages/modGraficas.h"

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

// A caption from a text number, with that number as Tag so that a language
// load translates it again; text 0 leaves the label as it was.
void ponerTexto(Etiqueta *etiqueta, int texto)
{
    if (texto <= 0)
        return;
    PonerTag(etiqueta, QString::number(texto));
    etiqueta->PonerCaption(Textos[static_cast<std::size_t>(texto)]);
}

// The kind of an element, from the background of its own cell of the table.
int textoDeTipo(int numero)
{
    const auto *tabla = qobject_cast<frmTabla2 *>(CargarVentana(QStringLiteral("frmTabla2")));
    const Etiqueta *celda = tabla ? tabla->lbl(numero) : nullptr;
    return celda ? TextoDeTipo(ValorDeColor(celda->Fondo())) : 0;
}

// The letter colour of the table window's cell of an element; none (-2) when
// there is no such cell.
ValorColor letraDeCelda(int numero)
{
    const auto *tabla = qobject_cast<frmTabla2 *>(Ventana::Buscar(QStringLiteral("frmTabla2")));
    const Etiqueta *celda = tabla ? tabla->lbl(numero) : nullptr;
    return celda ? ValorDeColor(celda->Letra()) : -2;
}

template <class T> T *hijo(const QWidget *ventana, const char *nombre)
{
    return ventana->findChild<T *>(QLatin1String(nombre));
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

void PrepararImpresion(const Ventana *ventana)
{
    const TarjetaElemento *origen = ventana ? ventana->Tarjeta() : nullptr;
    bool ok = false;
    const uint numero = origen ? origen->lblNum->Caption().toUInt(&ok) : 0;
    if (!ok || numero > 255)
        return;
    auto *imprimir = qobject_cast<frmImprimir *>(CargarVentana(QStringLiteral("frmImprimir")));
    if (!imprimir)
        return;

    Identificar(static_cast<std::uint8_t>(numero));
    MostrarElemento(imprimir);
    ponerTexto(imprimir->lblEstado(),
               TextoDeEstado(ValorRgb(ElementoActual.Rojo, ElementoActual.Verde, ElementoActual.Azul)));
    ponerTexto(imprimir->lblPropiedades(), textoDeTipo(ElementoActual.NumeroAtomico));
    Etiqueta *densidad = imprimir->Tarjeta()->lblDen;
    densidad->PonerCaption(DensidadEnUnaLinea(densidad->Caption()));
}

void ImprimirDatos()
{
    const auto *imprimir = qobject_cast<frmImprimir *>(CargarVentana(QStringLiteral("frmImprimir")));
    if (!imprimir)
        return;
    const HojaDatos hoja = imprimir->Hoja();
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

void ImprimirGrafica(const QString &titulo)
{
    const Ventana *graficas = Ventana::Buscar(QStringLiteral("frmGraficas"));
    if (!graficas)
        return;
    PaginaGrafica pagina;
    pagina.titulo = titulo;
    // The picture as the window keeps it, not drawn again for the printer.
    pagina.grafica = hijo<CajaImagen>(graficas, "picGrafica")->Superficie().Imagen();
    pagina.porNumero = hijo<Opcion>(graficas, "optNum")->isChecked();
    pagina.escala = EtiquetasEscala;
    pagina.unidad = UnidadGrafica;
    pagina.minimo = hijo<Etiqueta>(graficas, "lblValorMin")->Caption();
    pagina.maximo = hijo<Etiqueta>(graficas, "lblValorMax")->Caption();
    EjecutarImpresion([&pagina](Superficie &s) { ImprimirGrafica(s, pagina); });
}

void ImprimirTabla(std::uint8_t filtro)
{
    if (ImprimiendoTabla())
        return;
    const EntornoTabla entorno{letraDeCelda, [] { QCoreApplication::processEvents(); }};
    EjecutarImpresion([&](Superficie &s) { ImprimirTabla(s, filtro, entorno); });
}
