#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class Superficie;
class Ventana;
struct ErrorImpresion;

// The print jobs the windows start: the data sheet of the print window, the
// graph page and the whole periodic table, each one page on the default printer with no dialog. A job
// draws on a fresh surface (black text and lines, the thinnest line, no
// fill), ends the document, and on any print error abandons the job, so that
// nothing of it is printed or stays pending, and shows the one error box.

void EjecutarImpresion(const std::function<void(Superficie &)> &dibujo);

// The error box: title "Zendrix", the message as plain text, a warning icon,
// OK and Cancel; either button only closes it.
void MostrarErrorImpresion(const ErrorImpresion &error);

// What a job draws on. Empty (the program's choice): the default printer's
// page. Tests hand their own surfaces and keep them to read.
using FabricaDeSuperficies = std::function<std::shared_ptr<Superficie>()>;
void PonerFabricaDeSuperficies(FabricaDeSuperficies fabrica);

// Puts the element on ventana's card (frmTabla or frmTabla2) on the print
// window, with its state, its kind and the density on one line; loads the
// print window, hidden, when needed. The caller shows it.
void PrepararImpresion(const Ventana *ventana);

// The print window's sheet at its margins.
void ImprimirDatos();

// The graph page of the graph window as it stands, titled with the property.
void ImprimirGrafica(const QString &titulo);

// The periodic table for a filter code of the table window, with the cells
// that window hides printed empty. Refused while a table print runs (the
// page lets pending events run, so its button can be pressed again).
void ImprimirTabla(std::uint8_t filtro);
