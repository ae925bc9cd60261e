#pragma once

#include "pages/PaginaTabla.h"

#include <cstdint>
#include <functional>
#include <memory>

class Superficie;
struct ErrorImpresion;
struct HojaDatos;
struct PaginaGrafica;

// The print jobs the windows start: the data sheet of the print window, the
// graph page and the whole periodic table, each one page on the default
// printer with no dialog. The windows hand what the page shows. A job draws
// on a fresh surface (black text and lines, the thinnest line, no fill), ends
// the document, and on any print error abandons the job, so that nothing of
// it is printed or stays pending, and shows the one error box.

void EjecutarImpresion(const std::function<void(Superficie &)> &dibujo);

// The error box: title "Zendrix", the message as plain text, a warning icon,
// OK and Cancel; either button only closes it.
void MostrarErrorImpresion(const ErrorImpresion &error);

// What a job draws on. Empty (the program's choice): the default printer's
// page. Tests hand their own surfaces and keep them to read.
using FabricaDeSuperficies = std::function<std::shared_ptr<Superficie>()>;
void PonerFabricaDeSuperficies(FabricaDeSuperficies fabrica);

// The print window's sheet at its margins; a margin that is not a number is
// reported before the printer is asked for.
void ImprimirDatos(const HojaDatos &hoja);

// The graph page as the graph window shows it.
void ImprimirGrafica(const PaginaGrafica &pagina);

// The periodic table for a filter code of the table window and its cells'
// letter colours, with the cells that filter hides printed empty. Refused
// while a table print runs (the page lets pending events run, so its button
// can be pressed again).
void ImprimirTabla(std::uint8_t filtro, const LetrasCeldas &letras);
