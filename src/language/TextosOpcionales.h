#pragma once

#include <array>
#include <span>

// A text numbered from 179 on. A language file may leave it out: where the
// file lacks it or leaves it empty, the catalogue holds the built-in text
// instead of an empty one. The built-in text is Spanish; an entry that has an
// English text as well gives that one to a user whose language is English.
struct TextoOpcional
{
    int numero;
    const char *espanol;          // UTF-8
    const char *ingles = nullptr; // UTF-8; none when Spanish serves everyone
};

// The texts that name the program's controls for the keyboard and screen
// readers where the design gives them no caption, and the patterns their
// names follow.
namespace TextoAccesible {
enum : int {
    Cerrar = 179,     // the close picture
    Minimizar,        // the minimise picture
    Copiar,           // the copy circle
    VentanaIdioma,    // the language window
    ArchivosIdioma,   // the language window's list of files
    Elementos,        // the main window's element selector
    Celda,            // an element cell: name, symbol, atomic number
    DescripcionCelda, // an element cell: state, kind
    Seleccionada,     // added to the description of the cell the table is locked on
    RotuloYValor,     // a value with its caption, a list with its caption and choice
    Parpadeo,         // what the check box "On / Off" switches
};
} // namespace TextoAccesible

// The descriptions of the print errors the error box shows after their
// number.
namespace TextoError {
enum : int {
    NoEsNumero = 200, // a margin that is empty or not a number
    Desbordamiento,   // a margin so large that a coordinate overflows
    SinImpresora,     // no default printer
    Impresora,        // the printer refused or failed the job
};
} // namespace TextoError

// Tooltips: the table window's card captions and the main window's note
// marker on the name.
namespace TextoConsejo {
enum : int {
    Simbolo = 204,
    Nombre,
    Peso,
    Valencia,
    AlNombre,
};
} // namespace TextoConsejo

// Every optional text, by ascending number, in ranges by what they name:
// 179-199 names of controls for the keyboard and screen readers, 200-219
// tooltips and print error descriptions, 220-239 printing, 240-249 export,
// 250-259 checking a language file. Rows are {number, Spanish, English}; the
// text catalogue is sized from the last number.
inline constexpr auto TextosOpcionales = std::to_array<TextoOpcional>({
    {TextoAccesible::Cerrar, "Cerrar", "Close"},
    {TextoAccesible::Minimizar, "Minimizar", "Minimise"},
    {TextoAccesible::Copiar, "Copiar", "Copy"},
    {TextoAccesible::VentanaIdioma, "Elegir idioma", "Choose language"},
    {TextoAccesible::ArchivosIdioma, "Archivos de idioma", "Language files"},
    {TextoAccesible::Elementos, "Elementos", "Elements"},
    {TextoAccesible::Celda, "%1, %2, %3"},
    {TextoAccesible::DescripcionCelda, "%1, %2"},
    {TextoAccesible::Seleccionada, "seleccionado", "selected"},
    {TextoAccesible::RotuloYValor, "%1: %2"},
    {TextoAccesible::Parpadeo, "Parpadeo de los marcos", "Blinking frames"},
    {TextoError::NoEsNumero, "El margen no es un número.", "The margin is not a number."},
    {TextoError::Desbordamiento, "Desbordamiento: el margen es demasiado grande.",
     "Overflow: the margin is too large."},
    {TextoError::SinImpresora, "No hay ninguna impresora predeterminada.", "There is no default printer."},
    {TextoError::Impresora, "La impresora no aceptó el trabajo.", "The printer did not accept the job."},
    {TextoConsejo::Simbolo, "Símbolo químico"},
    {TextoConsejo::Nombre, "Nombre"},
    {TextoConsejo::Peso, "Masa atómica"},
    {TextoConsejo::Valencia, "Valencia"},
    {TextoConsejo::AlNombre, "Se aplica al nombre"},
    {220, "tabla periódica", "periodic table"},
    {221, "No responde ningún servidor de impresión.", "No print server is answering."},
    {222, "No se pudo escribir en la carpeta temporal:", "The temporary folder could not be written to:"},
    {223, "Con estos márgenes la hoja se sale del área imprimible del papel.",
     "With these margins the sheet goes beyond the printable area of the paper."},
    {224, "No se pudo guardar la elección del idioma en este archivo:",
     "The language choice could not be saved in this file:"},
});

// The largest number of the table; 0 for none.
constexpr int UltimoOpcional(std::span<const TextoOpcional> tabla)
{
    return tabla.empty() ? 0 : tabla.back().numero;
}
