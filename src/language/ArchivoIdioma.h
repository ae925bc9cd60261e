#pragma once

#include <QString>
#include <QStringList>

// Language files: "ZX*.lng" files lying directly in the program's folder,
// named by their bare file name, read into the text catalogue. A name that
// holds a path separator or ".." names no language file: nothing outside the
// program's folder is ever read.

// The program's folder, a separator unless it already ends with one, the name.
QString RutaArchivo(const QString &nombre);

// One key of a profile file (a full path); porDefecto when there is none.
QString LeerClave(const QString &archivo, const QString &seccion, const QString &clave,
                  const QString &porDefecto = QString());

// Fills every entry of the catalogue from the file at ruta: element names,
// texts, messages and the collaboration message. What the file lacks becomes
// the empty text, as does everything when it cannot be read.
void LeerIdioma(const QString &ruta);

// The header a language file shows in the language window; all empty for a
// name that is not a language file of the program's folder.
struct CabeceraIdioma
{
    QString idioma;      // LanguageName
    QString traductor;   // Translatedby
    QString fecha;       // Date
    QString comentarios; // Comments
    QString esperando;   // Waiting
};
CabeceraIdioma LeerCabecera(const QString &nombre);

// True when a file of exactly that name (same letters, same case) lies in
// the program's folder.
bool ExisteArchivoIdioma(const QString &nombre);

// Fills the whole catalogue from the language file of that bare name when it
// lies in the program's folder under exactly that name; false (catalogue
// untouched) otherwise.
bool CargarArchivoIdioma(const QString &nombre);

// The names of the program folder's files matching "ZX*.lng" without regard
// to case, sorted by name.
QStringList ArchivosIdioma();
