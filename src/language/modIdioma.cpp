/*
 * Runs a language load: a flag refuses a load begun inside another, the catalogue is filled, each
 * loaded window is rewritten with events run between windows, and element names are renewed.
 */
#include "modIdioma.h"

#include "ArchivoIdioma.h"
#include "modIdiomaEspañol.h"

#include <QCoreApplication>

bool VentanasCargadas = false;
bool ListaDisponible = false;
QString ArchivoIdioma;

namespace {

// Set for the whole load, because processEvents during translation can deliver a request for
// another load, which cargar then refuses.
bool cargando = false;
VentanasIdioma *ventanasActuales = nullptr;
QString cargado;

// The catalogue filled by llenar, then every window rewritten from it;
// nothing while another load is under way.
template <typename Llenar> void cargar(Llenar llenar, const QString &excluida)
{
    if (cargando)
        return;
    cargando = true;
    // Clears cargando as cargar returns, even when llenar throws.
    struct Fin
    {
        ~Fin() { cargando = false; }
    } fin;

    cargado.clear();
    llenar();
    TraducirFormulario(excluida);
    ActualizarNombres();
}

} // namespace

void PonerVentanasIdioma(VentanasIdioma *ventanas)
{
    ventanasActuales = ventanas;
}

void CargarIdioma(const QString &archivo, const QString &excluida)
{
    cargar(
        [&] {
            // Interna, or a file that fails to load, gives the built-in Spanish texts and leaves
            // cargado empty.
            if (archivo != QLatin1String("Interna") && CargarArchivoIdioma(archivo))
                cargado = archivo;
            else
                CargarIdiomaInterno();
        },
        excluida);
}

void CargarIdiomaDeRuta(const QString &ruta, const QString &excluida)
{
    cargar([&] { LeerIdioma(ruta); }, excluida);
}

QString IdiomaCargado()
{
    return cargado;
}

void TraducirFormulario(const QString &excluida)
{
    // Secondary windows are loaded only once the main window has been shown.
    if (VentanasCargadas && ventanasActuales)
        ventanasActuales->CargarSecundarias();
    const QStringList cargadas = ventanasActuales ? ventanasActuales->Cargadas() : QStringList();
    for (const QString &ventana : cargadas) {
        if (ventana == excluida)
            continue;
        ventanasActuales->Traducir(ventana);
        QCoreApplication::processEvents();
    }
    if (excluida.isEmpty() && ventanasActuales)
        ventanasActuales->PonerMarcadores();
    QCoreApplication::processEvents();
}

void ActualizarNombres()
{
    if (ventanasActuales)
        ventanasActuales->Renombrar(VentanasCargadas);
}
