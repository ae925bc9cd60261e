#pragma once

#include "Perfil.h"

#include <QString>
#include <QStringList>

// Language files: "ZX*.lng" files lying directly in the program's folder or
// in the user's own folder (CarpetaUsuario), named by their bare file name,
// read into the text catalogue. The program's folder comes first: where both
// hold a file of the same name, the program's is the one read. A name that
// holds a path separator or ".." names no language file, nor does a link that
// leads out of its folder, nor a file of more characters than
// Perfil::TamanoMaximo: nothing outside the two folders is ever read, and no
// file costs more to read than a translation does.

// The program's folder, a separator unless it already ends with one, the name.
QString RutaArchivo(const QString &nombre);

// One key of a profile file (a full path); porDefecto when there is none.
QString LeerClave(const QString &archivo, const QString &seccion, const QString &clave,
                  const QString &porDefecto = QString());

// The keys the catalogue is filled from: "1" to "114" of "ELEMENTS", "1" to
// UltimoTexto of "STRINGS", "1" to "8" of "MESSAGES" and "Collaborate" of
// "LANGUAGE".
const Perfil::Pedido &PedidoIdioma();

// Fills every entry of the catalogue from the file at ruta: element names,
// texts, messages and the collaboration message. What the file lacks becomes
// the empty text, as does everything when it cannot be read, except the
// optional texts, which become their built-in ones.
void LeerIdioma(const QString &ruta);

// The header a language file shows in the language window; all empty for a
// name that is not a language file of either folder.
struct CabeceraIdioma
{
    QString idioma;      // LanguageName
    QString traductor;   // Translatedby
    QString fecha;       // Date
    QString comentarios; // Comments
    QString esperando;   // Waiting
};
CabeceraIdioma LeerCabecera(const QString &nombre);

// The real path (every link followed) of the language file of exactly that
// bare name (same letters, same case) in the program's folder or else in the
// user's; empty when neither holds one.
QString BuscarArchivoIdioma(const QString &nombre);

// True when BuscarArchivoIdioma finds the file.
bool ExisteArchivoIdioma(const QString &nombre);

// Fills the whole catalogue from the language file of that bare name when
// one of the two folders holds it under exactly that name and some text can
// be read from it; false (catalogue untouched) otherwise, so that a file that
// cannot be opened, or holds none of the keys of PedidoIdioma with a value,
// counts as missing.
bool CargarArchivoIdioma(const QString &nombre);

// The same for a file at any path, named by the user rather than listed from
// the two folders; the bound on its size holds all the same.
bool CargarRutaIdioma(const QString &ruta);

// The names of both folders' files matching "ZX*.lng" without regard to
// case, each name once, sorted by name without regard to case.
QStringList ArchivosIdioma();
