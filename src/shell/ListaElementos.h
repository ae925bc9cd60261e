#pragma once

#include "Diseno.h"

#include <functional>
#include <span>

#include <QList>

class Marco;
class Opcion;
class QComboBox;

// An element list is a combo box whose items carry the atomic number as item
// datum and the name in the current language as text. Readers use the datum.

int NumeroDeItem(const QComboBox *lista, int posicion); // 0 when out of range

// Refills the list with the 113 elements in one of the fixed orders, names in
// the current language, and selects the first item and its whole text.
void Ordenar(QComboBox *lista, int criterio);

// Rewrites the items' texts in the current language, keeping the selection;
// element clicks are not acted on meanwhile. The graph window's property
// list (cboLista) is refilled with the four property names instead.
void RenombrarLista(QComboBox *lista);

// An option of an "Ordenar por..." frame and the order it picks.
struct DisenoOrden
{
    DisenoControl opcion;
    int criterio;
};

// The options of such a frame, the one by atomic number checked; choosing one
// (Opcion::Elegida) calls alElegir with its order.
QList<Opcion *> CrearOpcionesOrden(Marco *marco, std::span<const DisenoOrden> opciones,
                                   const std::function<void(int criterio)> &alElegir);
