#include "ColoresCeldas.h"

namespace {

constexpr Filtro filtros[] = {
    {1, Muestra::Todas, Clase::Solido},       {2, Muestra::PorColor, Clase::Solido},
    {3, Muestra::PorColor, Clase::Liquido},   {4, Muestra::PorColor, Clase::Gaseoso},
    {5, Muestra::PorColor, Clase::Sintetico}, {6, Muestra::Ninguna, Clase::Solido},
};

} // namespace

const Filtro *FiltroDe(FiltroTabla codigo)
{
    for (const Filtro &f : filtros)
        if (f.codigo == codigo)
            return &f;
    return nullptr;
}

bool PasaFiltro(const Filtro &filtro, QRgb letra)
{
    switch (filtro.muestra) {
    case Muestra::Todas:
        return true;
    case Muestra::PorColor:
        return letra == DeClase(filtro.clase).ventana;
    case Muestra::Ninguna:
        break;
    }
    return false;
}
