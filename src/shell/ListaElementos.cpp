#include "ListaElementos.h"

#include "Controles.h"
#include "catalogue/modOrdenar.h"
#include "language/Catalogo.h"
#include "language/modIdioma.h"
#include "pages/modGraficas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>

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

void RenombrarLista(QComboBox *lista)
{
    if (lista->objectName() == QLatin1String("cboLista")) {
        {
            // Refilled quietly and left without a selection, so that selecting
            // the first property is the one change the graph window redraws on.
            const QSignalBlocker quieta(lista);
            lista->clear();
            for (const int n : TextosPropiedades)
                lista->addItem(Textos[static_cast<std::size_t>(n)]);
            lista->setCurrentIndex(-1);
        }
        lista->setCurrentIndex(0);
        return;
    }

    ListaDisponible = false;
    const int seleccion = lista->currentIndex();
    for (int i = 0; i < lista->count(); ++i) {
        const int numero = lista->itemData(i).toInt();
        const bool valido = numero >= 1 && numero <= UltimoElemento;
        lista->setItemText(i, valido ? NombresElementos[static_cast<std::size_t>(numero)] : QString());
    }
    lista->setCurrentIndex(seleccion >= 0 ? seleccion : 0);
    ListaDisponible = true;
    QCoreApplication::processEvents();
}

QList<Opcion *> CrearOpcionesOrden(Marco *marco, std::span<const DisenoOrden> opciones,
                                   const std::function<void(int criterio)> &alElegir)
{
    QList<Opcion *> creadas;
    for (const DisenoOrden &d : opciones) {
        Opcion *o = CrearOpcion(marco, d.opcion);
        o->setChecked(d.criterio == PorNumero);
        const int criterio = d.criterio;
        QObject::connect(o, &Opcion::Elegida, marco, [alElegir, criterio] { alElegir(criterio); });
        creadas << o;
    }
    return creadas;
}
