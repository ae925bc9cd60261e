#pragma once

class QObject;
class QString;
class QWidget;

// What screen readers are told of the program's own controls, written once
// for every window: label-buttons and picture buttons are push buttons (the
// links links) with a Press action; an element cell is a table cell named by
// its element's name, symbol and number, described by state and kind, and
// selected while the table is locked on it; a label that a caption names
// reads "caption: value" on one line; an element list reads its caption and
// its choice; a window is a window. Other controls keep what the toolkit
// tells of them.
void InstalarAccesibilidad();

// A text on one line, as a screen reader speaks it: a line break becomes a
// blank.
QString TextoDeUnaLinea(const QString &texto);

// A cell the table is locked on, which screen readers hear as selected.
void PonerSeleccionada(QWidget *celda, bool seleccionada);
bool Seleccionada(const QObject *celda);

// Tells screen readers that a label's name and value have changed.
void AnunciarCambio(QWidget *control);
