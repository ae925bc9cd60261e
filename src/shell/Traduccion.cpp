#include "Traduccion.h"

#include "ConsejoTextoPlano.h"
#include "Control.h"
#include "LetraAjustada.h"
#include "Linea.h"
#include "ListaElementos.h"
#include "language/Catalogo.h"

#include <QComboBox>
#include <QWidget>

namespace {

constexpr char propiedadConsejo[] = "zendrix-consejo";

// A Tag as a number within [1, tope], or 0.
int numeroDeTag(const QObject *control, int tope)
{
    bool ok = false;
    const int n = Tag(control).trimmed().toInt(&ok);
    return ok && n >= 1 && n <= tope ? n : 0;
}

// The names and descriptions screen readers hear where the design has no caption.
void nombrarControl(QWidget *control)
{
    if (const int n = TextoNombre(control); n >= 1 && n <= UltimoTexto)
        control->setAccessibleName(Textos[static_cast<std::size_t>(n)]);
    if (const int n = TextoDescripcion(control); n >= 1 && n <= UltimoTexto)
        control->setAccessibleDescription(Textos[static_cast<std::size_t>(n)]);
}

void traducirControl(QWidget *control)
{
    nombrarControl(control);
    if (EsCeldaElemento(control)) {
        if (const int n = numeroDeTag(control, UltimoElemento)) {
            control->setToolTip(NombresElementos[static_cast<std::size_t>(n)]);
            ConsejoComoTextoPlano(control);
        }
    } else if (!qobject_cast<Linea *>(control)) {
        if (const int n = control->property(propiedadConsejo).toInt(); n >= 1 && n <= UltimoTexto)
            control->setToolTip(Textos[static_cast<std::size_t>(n)]);
        if (const int n = numeroDeTag(control, UltimoTexto))
            PonerCaption(control, Textos[static_cast<std::size_t>(n)]);
        else if (auto *lista = qobject_cast<QComboBox *>(control))
            RenombrarLista(lista);
    }
}

} // namespace

void PonerConsejo(QWidget *control, int texto)
{
    control->setProperty(propiedadConsejo, texto);
    control->setToolTip(Textos[static_cast<std::size_t>(texto)]);
    ConsejoComoTextoPlano(control);
}

void TraducirControles(QWidget *ventana)
{
    nombrarControl(ventana);
    for (QWidget *control : ventana->findChildren<QWidget *>())
        traducirControl(control);
    ReajustarLetras(ventana);
}
