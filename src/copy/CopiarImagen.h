#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;
class Ventana;

// Copying a window's content to the clipboard as a picture. The capture
// renders the window's own content in the rectangle (whatever lies on top of
// the window on screen is never caught); the picture is composed on the print
// window's hidden canvas picParaImprimirTodo, which keeps the last one.

// The rectangle of ancho x alto pixels whose top-left corner lies at x, y of
// control, as the control's window shows it there (beyond the control too),
// composed as a picture of the kind tipo ("Ventana", "Grafica", "Datos");
// another kind gives the plain white canvas.
QImage CopiarImagen(QWidget *control, int x, int y, int ancho, int alto, const QString &tipo);

// What a window's copy circle copies: the rectangle from the top-left corner
// of a control, its size in pixels, and the kind of picture.
struct CapturaCopia
{
    QWidget *control = nullptr;
    QSize tamano;
    QString tipo;
};

// The press handler of every copy circle. A press at twips (window
// coordinates), with any button, inside the square of the window's shape
// shpCopiar, edges included: repaints the window, empties the clipboard,
// puts the picture there and confirms with the paste picture for three
// seconds (AvisarCopiado). Elsewhere it does nothing and returns false.
bool PulsarCopiar(Ventana *ventana, QPoint twips, const CapturaCopia &captura);
