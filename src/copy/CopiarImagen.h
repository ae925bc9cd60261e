#pragma once

#include "pages/modCopiar.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class CajaImagen;
class QWidget;
class Ventana;

// Copying a window's content to the clipboard as a picture. The capture
// renders the window's own content in the rectangle (whatever lies on top of
// the window on screen is never caught); the picture is composed at the size
// of the canvas the caller hands, which then keeps it. The caller says what
// to copy: the control, the kind and, for a graph, what the graph names.

// The rectangle zona (pixels of control) as the control's window shows it
// there (beyond the control too), composed as a picture of the kind tipo
// ("Ventana", "Grafica", "Datos"); another kind gives the plain white canvas.
// Without a canvas the picture starts from a canvas of one pixel.
QImage CopiarImagen(QWidget *control, const QRect &zona, const QString &tipo, const DatosGrafica &grafica,
                    CajaImagen *lienzo);

// What a window's copy circle copies: the rectangle from the top-left corner
// of a control, its size in pixels, the kind of picture and, for a graph,
// what it names.
struct CapturaCopia
{
    QWidget *control = nullptr;
    QSize tamano;
    QString tipo;
    DatosGrafica grafica;
};

// The canvas a copy composes on, asked for only when a copy is made.
using LienzoCopia = std::function<CajaImagen *()>;

// The press handler of every copy circle. A press at twips (window
// coordinates), with any button, inside the square of the window's shape
// shpCopiar, edges included: repaints the window, empties the clipboard,
// puts the picture composed on the canvas there and confirms with the paste
// picture for three seconds (AvisarCopiado). Elsewhere it does nothing and
// returns false.
bool PulsarCopiar(Ventana *ventana, QPoint twips, const CapturaCopia &captura, const LienzoCopia &lienzo);

// What a press on the copy circle does, wherever the press: the copy circle
// pressed from the keyboard or by a screen reader.
void CopiarVentana(Ventana *ventana, const CapturaCopia &captura, const LienzoCopia &lienzo);
