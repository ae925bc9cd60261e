#pragma once

#include <QPoint>

class QWidget;

// Dragging a window by its background: the window follows the mouse. On a
// Wayland compositor, which places windows itself, the press hands the move
// to the compositor and the moves that follow do nothing here.

// Where the cursor was, in twips from the window's top left corner, when the
// current drag began. One drag state serves every window.
extern int DesplazamientoX;
extern int DesplazamientoY;

// Dragging, from the screen position (pixels) the pointer had at the press
// and then at each move, as the events carry it: read when the event is
// handled, the cursor may already be elsewhere.
void EmpezarArrastre(QWidget *ventana, QPoint cursor);
void Arrastrar(QWidget *ventana, QPoint cursor);
