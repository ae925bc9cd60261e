#include "modIdioma.h"

#include "ArchivoIdioma.h"
#include "shell/ConsejoTextoPlano.h"
#include "Catalogo.h"
#include "shell/TarjetaElemento.h"
#include "modIdiomaEspañol.h"
#include "shell/Control.h"
#include "shell/Etiqueta.h"
#include "shell/Linea.h"
#include "shell/Ventana.h"
#include "pages/modGraficas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

bool VentanasCargadas = false;
bool ListaDisponible = false;
QString ArchivoIdioma;

namespace {

bool cargando = false;

const char *const secundarias[] = {"frmTabla2", "frmImprimir", "frmGraficas", "frmSeleccionarIdioma"};

// A Tag as a number within [1, tope], or 0.
int numeroDeTag(const QObject *control, int tope)
{
    bool ok = false;
    const int n = Tag(control).trimmed().toInt(&ok);
    return ok && n >= 1 && n <= tope ? n : 0;
}

void cargarSecundarias()
{
    CargarVentana(QLatin1String(secundarias[0]));
    QCoreApplication::processEvents();
    for (std::size_t i = 1; i < std::size(secundarias); ++i)
        CargarVentana(QLatin1String(secundarias[i]));
    QCoreApplication::processEvents();
}

void traducirControl(QWidget *control)
{
    const bool celda = control->objectName().size() == 3;
    if (!celda && !qobject_cast<Linea *>(control)) {
        if (const int n = numeroDeTag(control, UltimoTexto))
            PonerCaption(control, Textos[static_cast<std::size_t>(n)]);
        else if (auto *lista = qobject_cast<QComboBox *>(control))
            RenombrarLista(lista);
    } else if (celda) {
        if (const int n = numeroDeTag(control, UltimoElemento)) {
            control->setToolTip(NombresElementos[static_cast<std::size_t>(n)]);
            ConsejoComoTextoPlano(control);
        }
    }
}

void agregarMarcador(Ventana *principal, const char *nombre, const char *marcador)
{
    if (auto *e = principal->findChild<Etiqueta *>(QLatin1String(nombre)))
        e->PonerCaption(e->Caption() + QLatin1String(marcador));
}

void renombrarTarjeta(const QString &ventana)
{
    const Ventana *v = Ventana::Buscar(ventana);
    const TarjetaElemento *t = v ? v->Tarjeta() : nullptr;
    if (!t || t->lblNombre->Caption().isEmpty())
        return;
    const int n = t->lblNum->Caption().toInt();
    if (n >= 1 && n <= UltimoElemento)
        t->lblNombre->PonerCaption(NombresElementos[static_cast<std::size_t>(n)]);
}

// The graph window's hover text, "k - name: value", rewritten for position k
// with the name its element list now gives and the graph's current value.
void renombrarInformacion()
{
    const Ventana *v = Ventana::Buscar(QStringLiteral("frmGraficas"));
    auto *info = v ? v->findChild<Etiqueta *>(QStringLiteral("txtInfoElemento")) : nullptr;
    const auto *lista = v ? v->findChild<QComboBox *>(QStringLiteral("cboParaElementos")) : nullptr;
    if (!info || !lista || info->Caption().isEmpty())
        return;
    const int k = info->Caption().section(QStringLiteral(" - "), 0, 0).toInt();
    info->PonerCaption(TextoInformacion(k, lista->itemText(k - 1)));
}

} // namespace

void CargarIdioma(const QString &archivo, const QString &excluida)
{
    if (cargando)
        return;
    cargando = true;
    struct Fin
    {
        ~Fin() { cargando = false; }
    } fin;

    if (archivo == QLatin1String("Interna") || !CargarArchivoIdioma(archivo))
        CargarIdiomaInterno();
    TraducirFormulario(excluida);
    ActualizarNombres();
}

void TraducirFormulario(const QString &excluida)
{
    if (VentanasCargadas)
        cargarSecundarias();

    const QList<Ventana *> ventanas = Ventana::Cargadas();
    for (Ventana *v : ventanas) {
        if (v->objectName() == excluida)
            continue;
        for (QWidget *control : v->findChildren<QWidget *>())
            traducirControl(control);
        QCoreApplication::processEvents();
    }

    if (excluida.isEmpty())
        if (Ventana *principal = Ventana::Buscar(QStringLiteral("frmTabla"))) {
            agregarMarcador(principal, "lblNom", " (1)");
            agregarMarcador(principal, "lblPesAt", " (2)");
            agregarMarcador(principal, "lblDensidad", " (3)");
        }
    QCoreApplication::processEvents();
}

void RenombrarLista(QComboBox *lista)
{
    if (lista->objectName() == QLatin1String("cboLista")) {
        {
            // Refilled quietly and left without a selection, so that selecting
            // the first property is the one change the graph window redraws on.
            const QSignalBlocker quieta(lista);
            lista->clear();
            for (const int n : {4, 7, 2, 3})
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

void ActualizarNombres()
{
    renombrarTarjeta(QStringLiteral("frmTabla"));
    if (!VentanasCargadas)
        return;
    renombrarTarjeta(QStringLiteral("frmTabla2"));
    renombrarTarjeta(QStringLiteral("frmImprimir"));
    renombrarInformacion();
}
