#pragma once

#include <QString>

#include <functional>

// Moving the focus cell of the periodic table with the keyboard: an arrow key
// goes to the nearest element that way, in the same column past empty places
// (into and out of the lanthanide and actinide rows) before any other; Home
// and End go to the first and last element of the row; typed letters go to
// the element whose symbol they begin. Only the cells that visible admits
// count: a filter hides the others.

enum class Direccion { Arriba, Abajo, Izquierda, Derecha, Inicio, Fin };
using CeldaVisible = std::function<bool(int numero)>;

// Where the focus goes from numero's cell; numero itself when nothing lies
// that way.
int CeldaHacia(int numero, Direccion direccion, const CeldaVisible &visible);

// The element whose symbol is texto, case ignored, else the lowest-numbered
// one whose symbol begins with it; 0 when none.
int CeldaPorSimbolo(const QString &texto, const CeldaVisible &visible);

// The first cell as the table reads, top to bottom and left to right; 0 when
// none is visible.
int PrimeraCelda(const CeldaVisible &visible);
