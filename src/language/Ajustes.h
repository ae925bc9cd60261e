#pragma once

#include <QString>

// The program's one stored setting, the language to load at start (key
// "Idioma" of section "Config" of the application "Zendrix" in the user's
// settings store), the program's folder where the shipped language files lie,
// and the user's own folder for more of them. Tests redirect all three.

QString LeerIdiomaGuardado(); // "Interna" when nothing is stored
// Both say whether the store holds what was asked once they return: false
// when the settings file cannot be written (a folder in its place, a
// read-only folder). Removing succeeds where there is no settings file.
bool GuardarIdioma(const QString &archivo);
bool BorrarAjustes(); // removes the application's whole entry
// Where the settings are kept, for the user to be told.
QString ArchivoAjustes();

QString CarpetaPrograma();
void PonerCarpetaPrograma(const QString &carpeta); // empty: the executable's folder

// "Zendrix" in the user's data folder: $XDG_DATA_HOME/Zendrix, normally
// ~/.local/share/Zendrix. It need not exist.
QString CarpetaUsuario();

// "Zendrix 4.00": the name, the major version and the minor one in two digits.
QString TituloVersion();
