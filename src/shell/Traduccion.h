#pragma once

class QWidget;

// A window's controls rewritten from the text catalogue: each control that
// names a text number in its Tag takes that text as its caption, each element
// cell takes its element's name as a plain-text tooltip, each element list is
// renamed, and the window and each control that names a text for screen
// readers (TextoNombre, TextoDescripcion) take it. Lines carry Tags of their own that name no text.
void TraducirControles(QWidget *ventana);
