/*
 * Copies a rectangle of a window to the clipboard as a composed picture. A press reaches
 * PulsarCopiar, which goes on only when the press falls in the shpCopiar shape's rectangle, and
 * CopiarVentana, which the keyboard path also calls directly. CopiarVentana repaints, empties the
 * clipboard and sets the picture CopiarImagen returns. CopiarImagen renders the window region
 * through capturar, composes it on a surface of the canvas's size and leaves the result in the
 * canvas.
 */
#include "CopiarImagen.h"

#include "pages/SuperficiePintor.h"
#include "shell/CajaImagen.h"
#include "shell/Forma.h"
#include "shell/Ventana.h"
#include "shell/modGraficos.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// The window's own drawing and controls in the rectangle, rendered rather
// than read from the screen, at one image pixel to the window pixel.
QImage capturar(QWidget *control, const QRect &zona)
{
    QWidget *ventana = control->window();
    // zona is in the control's coordinates, but the window is what renders, so its corner is
    // mapped into window coordinates first.
    const QRect enVentana(control->mapTo(ventana, zona.topLeft()), zona.size());
    // An empty zona still yields a one-pixel image, and the white fill stays wherever rendering
    // paints nothing.
    QImage imagen(zona.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    ventana->render(&imagen, QPoint(), QRegion(enVentana));
    return imagen;
}

bool dentroDelCuadro(const Ventana *ventana, QPoint twips)
{
    const auto *circulo = ventana->findChild<Forma *>(QStringLiteral("shpCopiar"));
    if (!circulo)
        return false;
    const QRect c = circulo->RectanguloTwips();
    // Edges count: a square at x 100 with width 50 takes presses from 100 to 150 inclusive.
    return twips.x() >= c.x() && twips.x() <= c.x() + c.width() && twips.y() >= c.y() &&
           twips.y() <= c.y() + c.height();
}

} // namespace

QImage CopiarImagen(QWidget *control, const QRect &zona, const QString &tipo, const DatosGrafica &grafica,
                    CajaImagen *lienzo)
{
    const QImage captura = capturar(control, zona);
    SuperficieImagen superficie(lienzo ? lienzo->size() : QSize(1, 1));
    // Only a graph gets its data; any other kind composes with an empty DatosGrafica.
    Componer(superficie, captura, tipo, tipo == TipoGrafica ? grafica : DatosGrafica());
    const QImage compuesta = superficie.Imagen();
    if (lienzo)
        lienzo->Dibujo().Imagen() = compuesta;
    return compuesta;
}

bool PulsarCopiar(Ventana *ventana, QPoint twips, const CapturaCopia &captura, const LienzoCopia &lienzo)
{
    if (!dentroDelCuadro(ventana, twips))
        return false;
    CopiarVentana(ventana, captura, lienzo);
    return true;
}

void CopiarVentana(Ventana *ventana, const CapturaCopia &captura, const LienzoCopia &lienzo)
{
    ventana->repaint();
    QClipboard *portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    portapapeles->setImage(
        CopiarImagen(captura.control, QRect(QPoint(0, 0), captura.tamano), captura.tipo, captura.grafica, lienzo()));
    AvisarCopiado(ventana);
}
