#pragma once

#include <cstdint>

// The roles of captions on a window. Captions of one role on one window
// share one font: when one of them must shrink to fit its room, all of them
// shrink with it (Fuentes: LetrasPosibles). A caption of no role fits on
// its own.
enum class Grupo : std::uint8_t {
    Propio,      // a caption on its own
    Rotulos,     // the names of an element card's values, around the card
    Leyenda,     // the legend of states, colours and kinds
    Notas,       // the notes of the legend and their markers
    Opciones,    // the option buttons of the window
    Marcos,      // the frames' captions
    Botones,     // the label-buttons
    Enlaces,     // the web site and the mail address
    Extremos,    // a graph's minimum and maximum
    Cabecera,    // the names of a language file's header lines
    Datos,       // what those lines say
    Celdas,      // the element cells of the periodic table
    Encabezados, // the group headers of the periodic table
    Series,      // the lanthanide and actinide rows
    Margenes,    // the captions of the print margins
};
