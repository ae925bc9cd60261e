/*
 * Lists the program's five windows by name, with a function that creates each one; the first row
 * is the main window. The Idioma class answers the language layer's calls through that table. It
 * loads the secondary windows, lists and translates the loaded windows, sets the main window's
 * markers and renames elements on cards and windows. RegistrarVentanas hands the language layer
 * the creating function and that object. PrepararVentanas first sets the Fusion style.
 */
#include "Ventanas.h"

#include "frmGraficas.h"
#include "frmImprimir.h"
#include "frmSeleccionarIdioma.h"
#include "frmTabla.h"
#include "frmTabla2.h"
#include "language/modIdioma.h"
#include "shell/TarjetaElemento.h"
#include "shell/Traduccion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyleFactory>

namespace {

template <class V> Ventana *crear()
{
    return new V;
}

// Row 0 must stay frmTabla. VentanaPrincipal, PonerMarcadores and Renombrar(false) all read it by
// position.
constexpr FilaVentana tabla[] = {
    {"frmTabla", crear<frmTabla>},
    {"frmTabla2", crear<frmTabla2>},
    {"frmImprimir", crear<frmImprimir>},
    {"frmGraficas", crear<frmGraficas>},
    {"frmSeleccionarIdioma", crear<frmSeleccionarIdioma>},
};

Ventana *buscar(const FilaVentana &fila)
{
    return Ventana::Buscar(QLatin1String(fila.nombre));
}

class Idioma final : public VentanasIdioma
{
public:
    void CargarSecundarias() override
    {
        // Loads every row after the first. The rest of the events are processed after the first of
        // these loads, and again at the end.
        const std::span<const FilaVentana> secundarias = TablaVentanas().subspan(1);
        CargarVentana(QLatin1String(secundarias.front().nombre));
        QCoreApplication::processEvents();
        for (const FilaVentana &fila : secundarias.subspan(1))
            CargarVentana(QLatin1String(fila.nombre));
        QCoreApplication::processEvents();
    }

    QStringList Cargadas() const override
    {
        QStringList nombres;
        for (const Ventana *v : Ventana::Cargadas())
            nombres << v->objectName();
        return nombres;
    }

    void Traducir(const QString &ventana) override
    {
        if (Ventana *v = Ventana::Buscar(ventana))
            TraducirControles(v);
    }

    void PonerMarcadores() override
    {
        if (auto *principal = qobject_cast<frmTabla *>(buscar(tabla[0])))
            principal->PonerMarcadores();
    }

    void Renombrar(bool todas) override
    {
        // With todas false, only the main window is renamed; with true, all five rows are. Windows
        // not yet created are skipped, and a window's card is renamed before its elements.
        for (const FilaVentana &fila : TablaVentanas().first(todas ? std::size(tabla) : 1))
            if (Ventana *v = buscar(fila)) {
                if (const TarjetaElemento *t = v->Tarjeta())
                    RenombrarTarjeta(*t);
                v->RenombrarElementos();
            }
    }
};

} // namespace

std::span<const FilaVentana> TablaVentanas()
{
    return tabla;
}

QString VentanaPrincipal()
{
    return QLatin1String(tabla[0].nombre);
}

Ventana *CrearVentana(const QString &nombre)
{
    for (const FilaVentana &fila : tabla)
        if (nombre == QLatin1String(fila.nombre))
            return fila.crear();
    return nullptr;
}

void RegistrarVentanas()
{
    // Static, so the pointer given to PonerVentanasIdioma stays valid while the program runs.
    static Idioma idioma;
    PonerFabricaDeVentanas(CrearVentana);
    PonerVentanasIdioma(&idioma);
}

void PrepararVentanas()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegistrarVentanas();
}
