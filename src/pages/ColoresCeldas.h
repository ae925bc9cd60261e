#pragma once

#include "Colores.h"
#include "catalogue/TablaPeriodica.h"
#include "catalogue/modIdentificador.h"

#include <cstdint>

// The cells of the periodic table: their colours by kind (background) and by
// state (letter colour) on the window and on the printed page, and what each
// filter of the table window lets through. The table window and the table
// page read them from here.

// A cell's colours by kind and by state: on the table window its
// background (kind) and letter colour (state, which the filters compare);
// on the printed table the pale counterpart of that background as a box's
// fill and the darker counterpart of that letter colour as a symbol's.
struct ColoresTipo
{
    Tipo tipo;
    QRgb ventana;
    ValorColor pagina;
};

inline constexpr ColoresTipo ColoresDeTipo[] = {
    {Tipo::Metal, Colores::verdeClaro, ValorRgb(207, 255, 207)},
    {Tipo::NoMetal, Colores::rojo, ValorRgb(255, 207, 159)},
    {Tipo::Semimetal, Colores::amarillo, ValorRgb(255, 255, 144)},
    {Tipo::GasNoble, Colores::cian, ValorRgb(159, 207, 255)},
};

struct ColoresClase
{
    Clase clase;
    QRgb ventana;
    ValorColor pagina;
};

inline constexpr ColoresClase ColoresDeClase[] = {
    {Clase::Solido, Colores::negro, ValorNegro},
    {Clase::Liquido, Colores::azul, ValorAzul},
    {Clase::Gaseoso, Colores::verde, ValorRgb(0, 127, 0)},
    {Clase::Sintetico, Colores::rojo, ValorRojo},
};

constexpr const ColoresTipo &DeTipo(Tipo tipo)
{
    for (const ColoresTipo &c : ColoresDeTipo)
        if (c.tipo == tipo)
            return c;
    return ColoresDeTipo[0];
}

constexpr const ColoresClase &DeClase(Clase clase)
{
    for (const ColoresClase &c : ColoresDeClase)
        if (c.clase == clase)
            return c;
    return ColoresDeClase[0];
}

// The table window's filter code, 1 to 6.
using FiltroTabla = std::uint8_t;

enum class Muestra { Todas, PorColor, Ninguna };

// What a filter lets through: every cell, the cells of one letter colour
// (the state of that clase) or none.
struct Filtro
{
    FiltroTabla codigo;
    Muestra muestra;
    Clase clase; // with Muestra::PorColor
};

// The filter of a code; nullptr for a code other than 1 to 6.
const Filtro *FiltroDe(FiltroTabla codigo);
// Whether a cell with that letter colour passes the filter.
bool PasaFiltro(const Filtro &filtro, QRgb letra);
