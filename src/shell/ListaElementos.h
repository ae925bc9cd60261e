#pragma once

class QComboBox;

// An element list is a combo box whose items carry the atomic number as item
// datum and the name in the current language as text. Readers use the datum.

int NumeroDeItem(const QComboBox *lista, int posicion); // 0 when out of range

// Refills the list with the 113 elements in one of the fixed orders, names in
// the current language, and selects the first item and its whole text.
void Ordenar(QComboBox *lista, int criterio);
