#pragma once

#include "Diseno.h"

class CajaImagen;
class Etiqueta;
class Forma;
class Pulsador;
class QWidget;

// A label-button: a transparent caption framed by two rounded rectangles
// drawn as outlines, the second 30 twips higher; both frames carry the Tag
// "H" and blink with the others. Its caption stands in the middle of the
// frames, and the label-buttons of a window share one font. And the close picture every window has: a
// grey oval with a black cross. Each is a button for the keyboard and screen
// readers too (Pulsador), pressed as it is clicked.

struct DisenoMarcoBoton
{
    const char *nombre;
    int izquierda, arriba, ancho, alto; // twips
    QRgb borde;
};

struct DisenoBoton
{
    DisenoEtiqueta etiqueta;
    DisenoMarcoBoton marco;
    DisenoMarcoBoton marco2;
};

struct BotonEtiqueta
{
    Etiqueta *etiqueta;
    Forma *marco;
    Forma *marco2;
};

BotonEtiqueta CrearBotonEtiqueta(QWidget *padre, const DisenoBoton &d);

// picCerrar at (izquierda, arriba): 495 x 285 twips, black, with shpCerrar and
// the two lines lneCerrar(0) and lneCerrar(1).
CajaImagen *CrearBotonCerrar(QWidget *padre, int izquierda, int arriba);

// A picture box that the mouse presses (close, minimise) as a button for the
// keyboard and screen readers, named by text number texto; the caller
// connects what its press does.
Pulsador *HacerBotonImagen(CajaImagen *caja, int texto);

// The copy circle at (izquierda, arriba): shpCopiar, 420 x 420 twips with a
// cyan edge, and its second frame shpCopiar2 30 twips higher in a darker
// cyan; both carry the Tag "H" and blink with the others. shpCopiar, which it
// returns, is the copy button of the keyboard and screen readers: the window
// connects what its press does.
Forma *CrearCirculoCopiar(QWidget *padre, int izquierda, int arriba);
