#pragma once

#include "pages/Fuentes.h"

#include <QColor>
#include <QString>

class QObject;
class QPalette;
class QWidget;

// What every control of a window shares, read the same way everywhere: its
// Tag (a short text: a text number, an atomic number, "H" for a blinking
// frame), its caption, and its index within a control array (array members
// share one object name).

QString Tag(const QObject *control);
void PonerTag(QObject *control, const QString &tag);

// Counts the changes that may change which controls of a window blink: a Tag
// written, a shape made or destroyed. What is worked out from the controls
// holds while the count stays.
unsigned CambiosDeControles();
void AnotarCambioDeControles();

// An element cell of the periodic table: it carries its atomic number as its
// Tag and shows its element's name as tooltip.
void MarcarCeldaElemento(QObject *control);
bool EsCeldaElemento(const QObject *control);

// The text numbers that name and describe a control for screen readers where
// the design gives it no caption (0: none); a language load writes those
// texts as it writes captions.
void PonerTextoNombre(QObject *control, int numero);
int TextoNombre(const QObject *control);
void PonerTextoDescripcion(QObject *control, int numero);
int TextoDescripcion(const QObject *control);

bool TieneCaption(const QObject *control);
QString Caption(const QObject *control);
void PonerCaption(QObject *control, const QString &caption);

int Indice(const QObject *control); // -1 outside a control array
void PonerIndice(QObject *control, int indice);

// A caption as a label or button displays it: a carriage return (alone or
// before a line feed) breaks the line.
QString TextoVisible(const QString &caption);
// The same for buttons and frames, whose "&" would otherwise mark a shortcut.
QString TextoVisibleBoton(const QString &caption);

// Background and text colours of a plain widget through its palette.
void PonerColores(QWidget *w, const QColor &fondo, const QColor &letra);
void PonerColorLetra(QWidget *w, const QColor &letra);
// The same roles in a palette about to be set (one palette change for both
// colours of a control).
void PonerColorLetra(QPalette &p, const QColor &letra);

// The system colour for highlighted text (white here), which the cards use.
QColor ColorTextoResaltado();
// The system highlight colour (the selection background of the desktop's
// palette), which the print window's symbol and the printed name use.
QColor ColorResaltado();
