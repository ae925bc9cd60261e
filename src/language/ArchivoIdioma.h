#pragma once

#include <QString>

// Language files: "ZX*.lng" files in the program's folder, read into the
// text catalogue.

// The program's folder, a separator unless it already ends with one, the name.
QString RutaArchivo(const QString &nombre);

// Fills the whole catalogue from the language file of that bare name when it
// lies in the program's folder under exactly that name; false (catalogue
// untouched) otherwise.
bool CargarArchivoIdioma(const QString &nombre);
