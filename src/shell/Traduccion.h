#pragma once

class QWidget;

// A window's controls rewritten from the text catalogue: each control that
// names a text number in its Tag takes that text as its caption, each element
// cell takes its element's name as a plain-text tooltip, and each element
// list is renamed. Lines carry Tags of their own that name no text. Then
// every caption group takes the font its new texts fit. A control given a
// tooltip text takes that text as its tooltip, and the window and each control
// that names a text for screen readers (TextoNombre, TextoDescripcion) take it.
void TraducirControles(QWidget *ventana);

// The control's tooltip is that text of the catalogue, shown as plain text,
// now and after every language load.
void PonerConsejo(QWidget *control, int texto);
