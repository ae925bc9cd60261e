#pragma once

#include "pages/ColoresCeldas.h"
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

struct DisenoFiltro
{
    const char *nombre;
    int izquierda, arriba; // twips, in fraVer
    const char *caption;
    const char *tag;
    FiltroTabla codigo;
    bool lineasLanAct; // the dotted lines to the lanthanides and actinides
};

inline constexpr DisenoFiltro Filtros[] = {
    {"optTodos", 120, 240, "Todos", "53", 1, true},
    {"optSólidos", 120, 490, "Sólidos", "54", 2, true},
    {"optLíquidos", 120, 760, "Líquidos", "55", 3, false},
    {"optGases", 1440, 240, "Gases", "56", 4, false},
    {"optSintéticos", 1440, 490, "Sintéticos", "57", 5, false},
    {"optVacío", 1440, 760, "Vacía", "58", 6, false},
};
constexpr int NumeroFiltros = static_cast<int>(std::size(Filtros));

constexpr int NumeroGrupos = 16;

// The texts of the hint: while the box follows the mouse, while it is locked.
constexpr int TextoSiguiendo = 50;
constexpr int TextoBloqueado = 51;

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
