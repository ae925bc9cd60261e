#pragma once

#include <QString>

#include <span>

class Ventana;

// The program's windows, one row each in loading order, the main window
// first: every list of windows (what the language layer loads, the flags by
// position of the shaped windows, the windows the main window hides when
// minimised) follows this table.
struct FilaVentana
{
    const char *nombre;
    Ventana *(*crear)(); // not loaded yet
};

std::span<const FilaVentana> TablaVentanas();

// The main window's name: the table's first row.
QString VentanaPrincipal();

// Creates any window of the table by name, not loaded yet; nullptr for a name
// that is not in it.
Ventana *CrearVentana(const QString &nombre);

// Makes the table's windows the program's: the factory CargarVentana uses
// and the windows' part of a language load.
void RegistrarVentanas();

// What the windows need of the application before the first is built: the
// style they were laid out in, and RegistrarVentanas.
void PrepararVentanas();
