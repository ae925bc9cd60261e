#pragma once

#include <QString>

class Ventana;

// Creates any of the five windows by name, not loaded yet.
Ventana *CrearVentana(const QString &nombre);
