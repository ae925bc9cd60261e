#pragma once

#include "Superficie.h"
#include "language/Catalogo.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// The whole periodic table on one landscape page, 297 x 210 units over the
// printable area: a filled box per element, the connector lines, the symbols
// in their state colours, period and group headers, row names, title and
// legends. Elements that the table window's filter hides print as white boxes
// with white symbols. It draws on any surface and neither opens nor ends a
// printer job; the caller does that and reports errors.

// The letter colour of each cell of the table window, by atomic number; an
// atomic number without a cell (0, 113) has -2, which no colour is.
using LetrasCeldas = std::array<ValorColor, UltimoElemento + 1>;
// The letter colours the table window gives its cells: each element's state
// colour on the window.
LetrasCeldas LetrasDeCeldas();

// What the page needs from the program around it.
struct EntornoTabla
{
    LetrasCeldas letras;
    // Lets pending events run (the windows repaint during the print).
    std::function<void()> ceder;
};

// State of the table print, set again by every print before use.
extern QString ColorFiltro;          // the letter colour that passes, as decimal text; empty: all pass
extern std::uint8_t FiltroActual;    // the table window's filter code of the running print
extern std::uint8_t ElementoEnCurso; // the element whose box or symbol comes next
extern QString FuenteTexto;          // the font of the next text
extern std::uint8_t TamanoTexto;     // in points
extern bool NegritaTexto;
extern bool CursivaTexto;

// True while a table page is being drawn (also during its yields).
bool ImprimiendoTabla();

// Draws the page for a filter code of the table window (1 all, 2 solids, 3
// liquids, 4 gases, 5 synthetic, 6 none; any other code as 1), yielding three
// times. Refused, drawing nothing, while another table page is being drawn:
// the state above is shared. Returns whether it drew.
bool ImprimirTabla(Superficie &superficie, std::uint8_t filtro, const EntornoTabla &entorno);

// The steps of ImprimirTabla.
void DibujarCasillas(Superficie &superficie, const EntornoTabla &entorno);
void DibujarCasilla(Superficie &superficie, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                    ValorColor colorFondo, const EntornoTabla &entorno);
void EscribirTextos(Superficie &superficie, const EntornoTabla &entorno);
// An empty alignment centres; an element symbol (sinFiltro false) passes the
// filter for ElementoEnCurso or is written in white, and advances it.
void EscribirTexto(Superficie &superficie, std::int16_t x, std::int16_t y, const QString &texto, ValorColor colorTexto,
                   const QString &alineacion, bool sinFiltro, const EntornoTabla &entorno);
