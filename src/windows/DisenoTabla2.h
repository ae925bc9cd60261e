#pragma once

#include "shell/Diseno.h"

#include <array>
#include <cstdint>

class CajaImagen;
class Etiqueta;
class Forma;
class Linea;
class Opcion;
class Ventana;

// The fixed layout of the periodic table window, built from constant tables:
// the element cells, group headers, period labels, the data box with its card
// and captions, the hint, the lock frame, the legends, the filter options, the
// label-buttons and the close picture. Behaviour lives in frmTabla2.

// A cell's state is its letter colour; the filters compare with these values.
constexpr QRgb LetraSolido = Rgb(0x000000);
constexpr QRgb LetraLiquido = Rgb(0x0000FF);
constexpr QRgb LetraGas = Rgb(0x00C000);
constexpr QRgb LetraSintetico = Rgb(0xFF0000);

// The table window's filter code, 1 to 6.
using FiltroTabla = std::uint8_t;

enum class Muestra { Todas, PorColor, Ninguna };

struct DisenoFiltro
{
    const char *nombre;
    int izquierda, arriba; // twips, in fraVer
    const char *caption;
    const char *tag;
    FiltroTabla codigo;
    Muestra muestra;
    QRgb letra;        // with Muestra::PorColor: the letter colour that passes
    bool lineasLanAct; // the dotted lines to the lanthanides and actinides
};

inline constexpr DisenoFiltro Filtros[] = {
    {"optTodos", 120, 240, "Todos", "53", 1, Muestra::Todas, 0, true},
    {"optSólidos", 120, 490, "Sólidos", "54", 2, Muestra::PorColor, LetraSolido, true},
    {"optLíquidos", 120, 760, "Líquidos", "55", 3, Muestra::PorColor, LetraLiquido, false},
    {"optGases", 1440, 240, "Gases", "56", 4, Muestra::PorColor, LetraGas, false},
    {"optSintéticos", 1440, 490, "Sintéticos", "57", 5, Muestra::PorColor, LetraSintetico, false},
    {"optVacío", 1440, 760, "Vacía", "58", 6, Muestra::Ninguna, 0, false},
};
constexpr int NumeroFiltros = static_cast<int>(std::size(Filtros));

constexpr int NumeroGrupos = 16;

struct ControlesTabla2
{
    std::array<Etiqueta *, 115> lbl{}; // by atomic number; 0 and 113 stay empty
    std::array<Etiqueta *, NumeroGrupos> lblGrupo{};
    std::array<Linea *, 4> lneGrupoVIIIB{};
    std::array<Linea *, 2> lneLanAct{};
    std::array<Opcion *, NumeroFiltros> opt{}; // in the order of Filtros
    CajaImagen *picTodo = nullptr;
    Etiqueta *lblInfo = nullptr;
    Forma *shpSeleccionado = nullptr;
    Etiqueta *lblImprimir = nullptr;
    Etiqueta *lblImprimirTabla = nullptr;
    CajaImagen *picCerrar = nullptr;
};

ControlesTabla2 CrearControlesTabla2(Ventana *ventana);
