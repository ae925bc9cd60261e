#pragma once

class QWidget;

// A window's controls rewritten from the text catalogue: each control that
// names a text number in its Tag takes that text as its caption, each element
// cell takes its element's name as a plain-text tooltip, and each element
// list is renamed. Lines carry Tags of their own that name no text. Then
// every caption group takes the font its new texts fit.
void TraducirControles(QWidget *ventana);
