#pragma once

#include <QString>

class QComboBox;

// Applying a language: fill the text catalogue (from a file or the built-in
// Spanish set) and rewrite every caption, tooltip and element list of the
// loaded windows from it. Controls name their text number in their Tag.

extern bool VentanasCargadas; // true once the main window has been shown at start
extern bool ListaDisponible;  // element list clicks are acted on
extern QString ArchivoIdioma; // the stored language choice read at start

void CargarIdioma(const QString &archivo, const QString &excluida);
void TraducirFormulario(const QString &excluida);
void RenombrarLista(QComboBox *lista);
void ActualizarNombres();
