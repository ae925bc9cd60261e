#pragma once

#include "pages/PaginaTabla.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

class ServicioImpresion;
class Superficie;
struct ErrorImpresion;
struct HojaDatos;
struct PaginaGrafica;
struct Papel;

// The print jobs the windows start: the data sheet of the print window, the
// graph page and the whole periodic table, each one page on the user's
// default print queue with no dialog, laid out on that queue's paper. The
// windows hand what the page shows.
//
// A job finds the queue and its paper, and later hands it the finished page,
// off the interface thread, waiting for each for at most a bound (about ten
// seconds) while the windows keep repainting; when the bound runs out it
// reports that no print server answers, and nothing more of the job reaches
// the queue. The page is drawn on the interface thread into a document in a
// folder of the job's own, which goes with the job. On any error the job is
// abandoned, nothing of it is printed, and the one error box shows. While a
// job runs, another is refused without a word, as a second press on a
// button that is already printing.

// Whether a job runs (it may be waiting for the print server, or drawing).
bool TrabajoDeImpresionEnCurso();

// Runs a job titled "Zendrix - " and what the page holds.
void EjecutarImpresion(const QString &contenido, const std::function<void(Superficie &)> &dibujo);

// The error box: title "Zendrix", the message as plain text, a warning icon,
// OK and Cancel; either button only closes it.
void MostrarErrorImpresion(const ErrorImpresion &error);

// The print window's sheet at its margins, titled with the element's name; a
// margin that is not a number is reported before any print server is asked.
void ImprimirDatos(const HojaDatos &hoja);

// The graph page as the graph window shows it, titled with the property.
void ImprimirGrafica(const PaginaGrafica &pagina);

// The periodic table for a filter code of the table window and its cells'
// letter colours, with the cells that filter hides printed empty.
void ImprimirTabla(std::uint8_t filtro, const LetrasCeldas &letras);

// What the jobs use, for the tests. Empty or null: the system's print
// service, a PDF document on the queue's paper, ten seconds.
using FabricaDeSuperficies = std::function<std::shared_ptr<Superficie>(const Papel &papel)>;
void PonerFabricaDeSuperficies(FabricaDeSuperficies fabrica);
void PonerServicioImpresion(std::shared_ptr<ServicioImpresion> servicio);
void PonerEsperaMaxima(std::chrono::milliseconds espera);
