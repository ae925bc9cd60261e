#pragma once

#include "catalogue/modOrdenar.h"
#include "pages/ColoresCeldas.h"
#include "pages/Papel.h"
#include "pages/modGraficas.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <cstdint>

class QCommandLineParser;

// Exporting a page from the command line: the data sheet, the graph page or
// the table page, drawn by the routines that print them, written whole to a
// PDF or PNG file. No window, no printer: it needs an application object of
// the GUI kind, on any platform (the offscreen one will do), and nothing
// else. It reads the stored language choice and never writes a setting.

// What went wrong, told in one line: status 2 for input the user can mend,
// 1 for a file that cannot be written.
struct FalloExportacion
{
    int estado;
    QString linea;
};

enum class PaginaExportada { Hoja, Grafica, Tabla };
enum class FormatoExportado { Pdf, Png };

struct Exportacion
{
    PaginaExportada pagina = PaginaExportada::Hoja;
    QString elemento = QStringLiteral("1"); // as typed, read in the page's language
    int propiedad = GraficaDensidad;
    int orden = PorNumero;
    FiltroTabla filtro = 1;
    QString idioma;                           // as typed; empty: the stored choice
    QString margenes = QStringLiteral("2,2"); // as typed, centimetres
    Papel papel;
    int dpi = 300;
    QString salida;
    FormatoExportado formato = FormatoExportado::Pdf;
};

// The options of an export, for the command line's parser; each value's
// name is the list of what it accepts, as the help shows it.
QList<QCommandLineOption> OpcionesExportacion();

// The export a parsed command line asks for (its --export set). Throws
// FalloExportacion, naming the option and what it accepts, for a missing
// --export or --output, a value it does not accept, or an option of another
// page or format.
Exportacion LeerExportacion(const QCommandLineParser &linea);

// The usual paper where the user lives (LC_ALL, else LC_PAPER, else LANG):
// Letter in the United States and Canada, A4 elsewhere. An exported page's
// paper is printable to its edges, as a PDF print queue's.
Papel PapelDelLugar();

// "TOP,SIDE" in centimetres: a comma parts the two numbers, each of which may
// have a decimal point ("2.5,1"); with a semicolon between them either may
// have a decimal comma or point ("2,5;1"). The two numbers, each with a
// decimal point. Throws FalloExportacion for anything else.
struct Margenes
{
    QString superior, lateral;
};
Margenes LeerMargenes(const QString &valor);

// Fills the text catalogue: from the file named (a bare name is looked up as
// the program looks up its language files, then in the current folder; a
// path is read as it is), or when none is named from the stored choice, else
// the built-in Spanish. Throws FalloExportacion for a named file from which
// no text can be read.
void CargarIdiomaExportado(const QString &idioma);

// An element by atomic number, symbol (any case) or name in the loaded
// language (any case; of two elements with one name, the lower number).
// Throws FalloExportacion for anything else.
std::uint8_t LeerElemento(const QString &valor);

// Loads the language, draws the page and writes the file whole, or leaves
// whatever stood at its place as it was. Throws FalloExportacion.
void Exportar(const Exportacion &exportacion);
