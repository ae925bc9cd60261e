#include "ListaElementos.h"

#include "language/modIdioma.h"
#include "catalogue/modOrdenar.h"

#include <QComboBox>
#include <QLineEdit>

int NumeroDeItem(const QComboBox *lista, int posicion)
{
    if (posicion < 0 || posicion >= lista->count())
        return 0;
    return lista->itemData(posicion).toInt();
}

void Ordenar(QComboBox *lista, int criterio)
{
    lista->clear();
    if (const Orden *orden = OrdenDe(criterio))
        for (const std::uint8_t numero : *orden)
            lista->addItem(QString(), static_cast<int>(numero));
    RenombrarLista(lista);
    lista->setCurrentIndex(0);
    if (QLineEdit *edicion = lista->lineEdit())
        edicion->selectAll();
}
