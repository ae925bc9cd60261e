#pragma once

#include "Perfil.h"

#include <QList>
#include <QString>

#include <optional>

// A language file checked as a translator checks it before handing it out:
// what the reader makes of each line, held against the built-in Spanish set.
// Whether the program's faces draw a text and whether a caption fits its room
// are asked above this layer, of the texts it hands up.

struct ProblemaIdioma
{
    enum class Tipo {
        Falta,              // a key the built-in Spanish has, not in the file
        Desconocida,        // a key the program does not read
        SeccionDesconocida, // a section the program does not read
        Vacia,              // empty where Spanish has a text
        Cortada,            // longer than the program keeps
        SinLetra,           // characters no face of the program draws
        NoCabe,             // a caption that does not fit its room
    };
    Tipo tipo = Tipo::Falta;
    QString seccion;     // as the program names it ("STRINGS"), or as written when it knows none
    QString clave;       // as the program names it, or as written; empty for a section
    qsizetype linea = 0; // in the file; 0 where the file has none
    QString detalle;     // what the kind of problem leaves to say
};

// A text the program reads from the file, as it keeps it.
struct TextoLeido
{
    QString seccion; // as the program names it
    QString clave;
    qsizetype linea = 0;
    QString valor; // cut as the program cuts it; never empty
};

struct ComprobacionIdioma
{
    Codificacion codificacion = Codificacion::Windows1252;
    QString nombre; // LanguageName as read
    QList<TextoLeido> textos;
    QList<ProblemaIdioma> problemas; // by line, those of no line last
};

// Nothing when the reader reads no text from ruta at all: missing,
// unreadable, not a regular file or too large (Perfil::TamanoMaximo).
std::optional<ComprobacionIdioma> ComprobarIdioma(const QString &ruta);

// As the reader detected it: "UTF-8", "UTF-8 with byte-order mark",
// "UTF-16 LE", "UTF-16 BE", "Windows-1252".
QString NombreCodificacion(Codificacion codificacion);

// One line naming the key, and the line of the file where there is one.
QString DescribirProblema(const ProblemaIdioma &problema);

// Problems in the order ComprobacionIdioma keeps them.
void OrdenarProblemas(QList<ProblemaIdioma> &problemas);
