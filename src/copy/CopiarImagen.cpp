#include "CopiarImagen.h"

#include "pages/modCopiar.h"
#include "pages/SuperficiePintor.h"
#include "shell/CajaImagen.h"
#include "shell/Forma.h"
#include "shell/Ventana.h"
#include "shell/modGraficos.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>

namespace {

// The print window's hidden canvas; the print window loads first if needed.
CajaImagen *lienzoDeCopia()
{
    Ventana *imprimir = CargarVentana(QStringLiteral("frmImprimir"));
    return imprimir ? imprimir->findChild<CajaImagen *>(QStringLiteral("picParaImprimirTodo")) : nullptr;
}

// The window's own drawing and controls in the rectangle, rendered rather
// than read from the screen, at one image pixel to the window pixel.
QImage capturar(QWidget *control, const QRect &zona)
{
    QWidget *ventana = control->window();
    const QRect enVentana(control->mapTo(ventana, zona.topLeft()), zona.size());
    QImage imagen(zona.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    ventana->render(&imagen, QPoint(), QRegion(enVentana));
    return imagen;
}

// The property list's text and the order option of the graph's window.
DatosGrafica datosGrafica(const QWidget *control)
{
    const QWidget *ventana = control->window();
    DatosGrafica d;
    if (const auto *lista = ventana->findChild<QComboBox *>(QStringLiteral("cboLista")))
        d.propiedad = lista->currentText();
    if (const auto *numero = ventana->findChild<QRadioButton *>(QStringLiteral("optNum")))
        d.porNumero = numero->isChecked();
    return d;
}

bool dentroDelCuadro(const Ventana *ventana, QPoint twips)
{
    const auto *circulo = ventana->findChild<Forma *>(QStringLiteral("shpCopiar"));
    if (!circulo)
        return false;
    const QRect c = circulo->RectanguloTwips();
    return twips.x() >= c.x() && twips.x() <= c.x() + c.width() && twips.y() >= c.y() &&
           twips.y() <= c.y() + c.height();
}

} // namespace

QImage CopiarImagen(QWidget *control, int x, int y, int ancho, int alto, const QString &tipo)
{
    const QImage captura = capturar(control, QRect(x, y, ancho, alto));
    CajaImagen *lienzo = lienzoDeCopia();
    SuperficieImagen superficie(lienzo ? lienzo->size() : QSize(1, 1));
    Componer(superficie, captura, tipo, tipo == TipoGrafica ? datosGrafica(control) : DatosGrafica());
    const QImage compuesta = superficie.Imagen();
    if (lienzo)
        lienzo->Superficie().Imagen() = compuesta;
    return compuesta;
}

bool PulsarCopiar(Ventana *ventana, QPoint twips, const CapturaCopia &captura)
{
    if (!dentroDelCuadro(ventana, twips))
        return false;
    ventana->repaint();
    QClipboard *portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    portapapeles->setImage(
        CopiarImagen(captura.control, 0, 0, captura.tamano.width(), captura.tamano.height(), captura.tipo));
    AvisarCopiado(ventana);
    return true;
}
