#pragma once

#include <QString>

// The program's one stored setting, the language to load at start (key
// "Idioma" of section "Config" of the application "Zendrix" in the user's
// settings store), and the program's folder where language files lie. Tests
// redirect both.

QString LeerIdiomaGuardado(); // "Interna" when nothing is stored
void GuardarIdioma(const QString &archivo);
void BorrarAjustes(); // removes the application's whole entry

QString CarpetaPrograma();
void PonerCarpetaPrograma(const QString &carpeta); // empty: the executable's folder

// "Zendrix 4.00": the name, the major version and the minor one in two digits.
QString TituloVersion();
