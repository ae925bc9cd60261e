/*
 * Paints the surface primitives with a QPainter on any paint device. The painter opens on demand
 * in Empezar and closes in Cerrar. Each primitive sets pen, brush and font from the current
 * surface state and maps units to device pixels through ADispositivo. SuperficieImagen adds a
 * white raster canvas at screen resolution.
 */
#include "SuperficiePintor.h"

#include "ErrorImpresion.h"
#include "Twips.h"

SuperficiePintor::SuperficiePintor(QPaintDevice *dispositivo, double dpiX, double dpiY, QSizeF area)
    : Superficie(dpiX, dpiY, area)
    , m_dispositivo(dispositivo)
{}

SuperficiePintor::~SuperficiePintor()
{
    Cerrar();
}

bool SuperficiePintor::Empezar()
{
    // Once active, the painter keeps its settings until Cerrar, so only the first drawing opens
    // the device.
    if (m_pintor.isActive())
        return true;
    if (!m_pintor.begin(m_dispositivo))
        return false;
    m_pintor.setRenderHint(QPainter::Antialiasing, false);
    m_pintor.setRenderHint(QPainter::TextAntialiasing, true);
    m_pintor.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_pintor.setBackgroundMode(Qt::TransparentMode);
    m_pintor.translate(m_origen);
    return true;
}

void SuperficiePintor::Cerrar()
{
    if (m_pintor.isActive())
        m_pintor.end();
}

QPen SuperficiePintor::pluma() const
{
    QPen p(ColorDeValor(ColorTexto));
    // Widths 0 and 1 both give a cosmetic pen, one device pixel wide whatever the transform;
    // larger widths are in device pixels.
    p.setWidthF(GrosorLinea <= 1 ? 0 : GrosorLinea); // 0: the thinnest line of the device
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

void SuperficiePintor::dibujarTexto(QPointF arribaIzquierda, const QString &texto)
{
    if (!Empezar())
        throw ErrorImpresion::Impresora();
    const QFont f = FuenteDispositivo(m_dispositivo);
    m_pintor.setFont(f);
    m_pintor.setPen(ColorDeValor(ColorTexto));
    const QPointF p = ADispositivo(arribaIzquierda.x(), arribaIzquierda.y());
    // QPainter places text on its baseline, so the ascent is added to put the text's top-left
    // corner at the given point.
    m_pintor.drawText(QPointF(p.x(), p.y() + QFontMetricsF(f, m_dispositivo).ascent()), texto);
}

void SuperficiePintor::dibujarLinea(QPointF desde, QPointF hasta)
{
    if (!Empezar())
        throw ErrorImpresion::Impresora();
    m_pintor.setPen(pluma());
    m_pintor.drawLine(ADispositivo(desde.x(), desde.y()), ADispositivo(hasta.x(), hasta.y()));
}

void SuperficiePintor::dibujarCaja(QPointF esquina1, QPointF esquina2)
{
    if (!Empezar())
        throw ErrorImpresion::Impresora();
    m_pintor.setPen(pluma());
    m_pintor.setBrush(RellenoSolido ? QBrush(ColorDeValor(ColorRelleno)) : QBrush(Qt::NoBrush));
    const QRectF caja =
        QRectF(ADispositivo(esquina1.x(), esquina1.y()), ADispositivo(esquina2.x(), esquina2.y())).normalized();
    m_pintor.drawRect(caja);
    // The brush is reset after each box so the painter holds no fill between primitives.
    m_pintor.setBrush(Qt::NoBrush);
}

void SuperficiePintor::dibujarImagen(const QImage &imagen, QPointF arribaIzquierda, QSizeF tamano)
{
    if (!Empezar())
        throw ErrorImpresion::Impresora();
    const QPointF p = ADispositivo(arribaIzquierda.x(), arribaIzquierda.y());
    const QPointF q = ADispositivo(arribaIzquierda.x() + tamano.width(), arribaIzquierda.y() + tamano.height());
    m_pintor.drawImage(QRectF(p, q), imagen);
}

namespace {

constexpr double DpiLienzo = Twips::PixelesPorPulgada; // 15 twips to the pixel

QImage lienzoBlanco(QSize pixeles)
{
    // expandedTo keeps the canvas at least 1 x 1, since a QImage of zero size is null and a
    // painter cannot open on it.
    QImage i(pixeles.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    i.setDotsPerMeterX(qRound(DpiLienzo / 0.0254));
    i.setDotsPerMeterY(qRound(DpiLienzo / 0.0254));
    i.fill(Qt::white);
    return i;
}

} // namespace

SuperficieImagen::SuperficieImagen(QSize pixeles)
    : SuperficiePintor(&m_imagen, DpiLienzo, DpiLienzo, pixeles)
    , m_imagen(lienzoBlanco(pixeles))
{}

SuperficieImagen::~SuperficieImagen()
{
    Cerrar();
}

void SuperficieImagen::Redimensionar(QSize pixeles)
{
    // The painter is closed before the canvas is replaced, so the next drawing reopens it on the
    // new image.
    Cerrar();
    m_imagen = lienzoBlanco(pixeles);
    PonerDispositivo(DpiLienzo, DpiLienzo, pixeles);
}

QImage SuperficieImagen::Imagen()
{
    // Closing first finishes any painting, so the returned image holds everything drawn so far.
    Cerrar();
    return m_imagen;
}
