#pragma once

#include <QPolygon>

#include <array>

class Ventana;

// Window shape and dragging: every window gets a rounded 79-point outline and
// a three-line green frame when it loads, and follows the mouse when dragged
// by its background.

// One flag per position of the list of loaded windows: that window is shaped.
extern std::array<bool, 5> VentanasConForma;

// Where the cursor was, in twips from the window's top left corner, when the
// current drag began. One drag state serves every window.
extern int DesplazamientoX;
extern int DesplazamientoY;

// The outline for the two numbers a window passes, points exactly as drawn.
QPolygon ContornoVentana(int alto, int ancho);

void DarForma(Ventana *ventana, int alto, int ancho);
void EmpezarArrastre(Ventana *ventana);
void Arrastrar(Ventana *ventana);
