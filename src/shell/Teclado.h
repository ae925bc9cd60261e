#pragma once

class QWidget;

// The keyboard of every window. Tab and Shift+Tab run through a window's
// controls as they read, top to bottom and then left to right (the controls
// of a frame together, where the frame stands; the element cells in their
// rows). A window's own keys press its buttons as the mouse does.

// Orders the Tab chain of a window's controls: those that Tab stops at and
// the element cells (of which one at a time takes Tab).
void OrdenarTabulacion(QWidget *ventana);

// The buttons a window's keys press: Escape its close picture (a secondary
// window only), Ctrl+C its copy circle, Ctrl+P its print button; each where
// given. A text field keeps its own Ctrl+C.
struct TeclasVentana
{
    QWidget *cerrar = nullptr;
    QWidget *copiar = nullptr;
    QWidget *imprimir = nullptr;
};
void PonerTeclas(QWidget *ventana, const TeclasVentana &teclas);
