/*
 * Runs each print job through one path. It picks the print service (the one set for tests, else
 * the system's), makes the job folder, asks for the queue and its paper within the bound, draws
 * the page on a surface, finishes the document and hands it to the queue. The Poner functions and
 * the in-progress flag are module state that every job reads. An ErrorImpresion abandons the
 * surface and shows the box, while a program that is ending abandons it silently.
 */
#include "Impresion.h"

#include "CarpetaTrabajo.h"
#include "EsperaAcotada.h"
#include "ServicioImpresion.h"
#include "language/Catalogo.h"
#include "pages/ErrorImpresion.h"
#include "pages/SuperficiePdf.h"
#include "pages/modImprimir.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScopeGuard>

namespace {

// Also used when a bound of zero or less is set.
constexpr std::chrono::milliseconds EsperaPredeterminada = std::chrono::seconds(10);

FabricaDeSuperficies fabricaActual;
std::shared_ptr<ServicioImpresion> servicioActual;
std::chrono::milliseconds esperaMaxima = EsperaPredeterminada;
// The wait runs an event loop, so a second press can reach EjecutarImpresion while a job waits;
// this flag refuses it.
bool trabajoEnCurso = false;

// The program is ending while the job waits: it goes without a word.
struct ProgramaTerminando
{};

std::shared_ptr<ServicioImpresion> servicio()
{
    return servicioActual ? servicioActual : ServicioDelSistema();
}

// Ninguno returns; each other failure becomes the ErrorImpresion the box reports.
void comprobar(FalloServicio fallo)
{
    switch (fallo) {
    case FalloServicio::Ninguno:
        return;
    case FalloServicio::SinServidor:
        throw ErrorImpresion::SinServidor();
    case FalloServicio::SinImpresora:
        throw ErrorImpresion::SinImpresora();
    case FalloServicio::Rechazado:
        throw ErrorImpresion::Impresora();
    }
}

// The service's answer within the bound, or the reason there is none.
template <class Resultado>
Resultado preguntar(std::function<Resultado(const std::atomic<bool> &)> pregunta, Resultado siNoResponde)
{
    Acotado<Resultado> respuesta = EsperarAcotado(std::move(pregunta), esperaMaxima);
    switch (respuesta.fin) {
    case FinEspera::Hecha:
        return *respuesta.resultado;
    // The callers pass SinServidor here, so a bound that runs out is reported as no print server
    // answering.
    case FinEspera::Agotada:
        return siNoResponde;
    // Neither a result nor a timeout: the program is ending, and the throw reaches
    // EjecutarImpresion, which shows nothing.
    case FinEspera::Terminando:
        break;
    }
    throw ProgramaTerminando();
}

ColaPredeterminada buscarCola(const std::shared_ptr<ServicioImpresion> &s)
{
    const ColaPredeterminada cola =
        preguntar<ColaPredeterminada>([s](const std::atomic<bool> &abandonado) { return s->BuscarCola(abandonado); },
                                      {FalloServicio::SinServidor, {}, {}});
    comprobar(cola.fallo);
    return cola;
}

void entregar(const std::shared_ptr<ServicioImpresion> &s, const Entrega &entrega)
{
    comprobar(preguntar<FalloServicio>(
        [s, entrega](const std::atomic<bool> &abandonado) { return s->Entregar(entrega, abandonado); },
        FalloServicio::SinServidor));
}

std::shared_ptr<Superficie> superficieNueva(const Papel &papel, const QString &archivo, const QString &titulo)
{
    // A test factory gets only the paper; the file and title are not passed to it.
    if (fabricaActual)
        return fabricaActual(papel);
    return std::make_shared<SuperficiePdf>(papel, archivo, titulo);
}

} // namespace

void PonerFabricaDeSuperficies(FabricaDeSuperficies fabrica)
{
    fabricaActual = std::move(fabrica);
}

void PonerServicioImpresion(std::shared_ptr<ServicioImpresion> s)
{
    servicioActual = std::move(s);
}

void PonerEsperaMaxima(std::chrono::milliseconds espera)
{
    // For example, 0 ms or -5 ms both give ten seconds.
    esperaMaxima = espera.count() > 0 ? espera : EsperaPredeterminada;
}

bool TrabajoDeImpresionEnCurso()
{
    return trabajoEnCurso;
}

void MostrarErrorImpresion(const ErrorImpresion &error)
{
    QMessageBox caja(QMessageBox::Warning, QStringLiteral("Zendrix"), MensajeErrorImpresion(error),
                     QMessageBox::Ok | QMessageBox::Cancel);
    caja.setTextFormat(Qt::PlainText);
    caja.exec();
}

void EjecutarImpresion(const QString &contenido, const std::function<void(Superficie &)> &dibujo)
{
    if (trabajoEnCurso)
        return;
    trabajoEnCurso = true;
    // Clears the flag on every way out, including exceptions this function does not catch.
    const auto fin = qScopeGuard([] { trabajoEnCurso = false; });
    const QString titulo = QStringLiteral("Zendrix - ") + contenido;
    // Declared outside the try so that the catch blocks can abandon a half-drawn document.
    std::shared_ptr<Superficie> superficie;
    try {
        const std::shared_ptr<ServicioImpresion> s = servicio();
        // The folder lives until the try block ends, so the document still exists when it is
        // delivered.
        const CarpetaTrabajo carpeta;
        const ColaPredeterminada cola = buscarCola(s);
        superficie = superficieNueva(cola.papel, carpeta.Archivo(), titulo);
        dibujo(*superficie);
        // The document is finished and the surface released before the service reads the file.
        superficie->TerminarDocumento();
        superficie.reset();
        entregar(s, {cola.nombre, carpeta.Archivo(), titulo});
    } catch (const ErrorImpresion &error) {
        if (superficie)
            superficie->Abandonar();
        // Released before the modal box, which runs events of its own.
        superficie.reset();
        MostrarErrorImpresion(error);
    } catch (const ProgramaTerminando &) {
        if (superficie)
            superficie->Abandonar();
    }
}

void ImprimirDatos(const HojaDatos &hoja)
{
    // Checked here as well, so that no margin error box shows while a job runs.
    if (trabajoEnCurso)
        return;
    // The margins are read before the printer is asked for: a margin that is
    // not a number is reported as such, printer or not.
    try {
        // Only the throw matters; the drawing reads the margins again.
        MargenEnMilimetros(hoja.margenSuperior, Margen::Superior);
        MargenEnMilimetros(hoja.margenLateral, Margen::Lateral);
    } catch (const ErrorImpresion &error) {
        MostrarErrorImpresion(error);
        return;
    }
    EjecutarImpresion(hoja.nombre, [&hoja](Superficie &s) { ImprimirDatos(s, hoja); });
}

void ImprimirGrafica(const PaginaGrafica &pagina)
{
    EjecutarImpresion(pagina.titulo, [&pagina](Superficie &s) { ImprimirGrafica(s, pagina); });
}

void ImprimirTabla(std::uint8_t filtro, const LetrasCeldas &letras)
{
    if (ImprimiendoTabla())
        return;
    // Lets the table drawing run pending events while it works.
    const EntornoTabla entorno{letras, [] { QCoreApplication::processEvents(); }};
    EjecutarImpresion(Textos[220], [&](Superficie &s) { ImprimirTabla(s, filtro, entorno); });
}
