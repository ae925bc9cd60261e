#pragma once

#include "Arrastre.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPolygon>

#include <chrono>

class Ventana;

// Window shape, dragging and the copy picture: every window gets a rounded
// 79-point outline and a three-line green frame when it loads, and follows
// the mouse when dragged by its background. The windows with a copy circle
// (a shape named shpCopiar) show the copy picture in it, and the paste
// picture for three seconds after a copy.

// One flag per position of the list of loaded windows: that window is
// shaped. It grows with the windows shaped; a position beyond it is not.
extern QList<bool> VentanasConForma;

// The outline for the two numbers a window passes, points exactly as drawn.
QPolygon ContornoVentana(int alto, int ancho);

void DarForma(Ventana *ventana, int alto, int ancho);

// A picture built into the program, read in the format it is known to have:
// a picture read by its content has every picture format plug-in loaded to
// be asked whether it knows the content.
QImage ImagenIncluida(const QString &ruta, const QByteArray &formato);

// Paints the copy or the paste picture inside the window's copy circle; a
// window without one is left alone.
void DibujarIconoCopiar(Ventana *ventana);
void DibujarIconoPegar(Ventana *ventana);

// The paste picture for three seconds by the monotonic clock, events running
// meanwhile (a handler may run inside it, a second copy too), then the copy
// picture again. Ends early only when the program is ending.
void AvisarCopiado(Ventana *ventana);
// How long the paste picture stays: three seconds, unless a test that copies
// many times has made it shorter.
std::chrono::milliseconds DuracionAviso();
void PonerDuracionAviso(std::chrono::milliseconds duracion);

// Shows or hides the label-button frames (shapes "shp..." with the Tag "H")
// of every shaped window, letting events run after each window.
void MostrarMarcos(bool visibles);
