#include "SuperficieArchivo.h"

#include "language/Ajustes.h"
#include "pages/ErrorImpresion.h"
#include "pages/Twips.h"

namespace {

QPageLayout::Orientation orientacionDe(Orientacion orientacion)
{
    return orientacion == Orientacion::Apaisada ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Millimetres to device pixels, unrounded.
double pixeles(double milimetros, int dpi)
{
    return milimetros * dpi / Twips::MilimetrosPorPulgada;
}

} // namespace

SuperficiePdf::SuperficiePdf(QIODevice *destino, const QPageLayout &papel)
    : SuperficiePintor(&m_pdf, Resolucion, Resolucion, papel.paintRectPixels(Resolucion).size())
    , m_pdf(destino)
{
    m_pdf.setResolution(Resolucion);
    m_pdf.setPageLayout(papel);
    m_pdf.setCreator(TituloVersion());
    m_pdf.setTitle(QStringLiteral("Zendrix"));
}

SuperficiePdf::~SuperficiePdf()
{
    Cerrar();
}

void SuperficiePdf::PonerOrientacion(Orientacion orientacion)
{
    if (!Abierto())
        m_pdf.setPageOrientation(orientacionDe(orientacion));
    PonerDispositivo(Resolucion, Resolucion, m_pdf.pageLayout().paintRectPixels(Resolucion).size());
    if (!Empezar())
        throw ErrorImpresion::Impresora();
}

void SuperficiePdf::TerminarDocumento()
{
    if (!Empezar())
        throw ErrorImpresion::Impresora();
    Cerrar();
}

SuperficiePng::SuperficiePng(const QPageLayout &papel, int dpi)
    : SuperficiePintor(&m_imagen, dpi, dpi, QSizeF())
    , m_papel(papel)
    , m_dpi(dpi)
{
    hacerImagen();
}

SuperficiePng::~SuperficiePng()
{
    Cerrar();
}

void SuperficiePng::hacerImagen()
{
    const QRectF hoja = m_papel.fullRect(QPageLayout::Millimeter);
    const QRectF area = m_papel.paintRect(QPageLayout::Millimeter);
    m_imagen = QImage(); // one picture in memory at a time
    m_imagen =
        QImage(qRound(pixeles(hoja.width(), m_dpi)), qRound(pixeles(hoja.height(), m_dpi)), QImage::Format_RGB32);
    if (m_imagen.isNull())
        return;
    m_imagen.fill(Qt::white);
    const int porMetro = qRound(m_dpi / 0.0254);
    m_imagen.setDotsPerMeterX(porMetro);
    m_imagen.setDotsPerMeterY(porMetro);
    PonerDispositivo(m_dpi, m_dpi, QSizeF(pixeles(area.width(), m_dpi), pixeles(area.height(), m_dpi)));
    PonerOrigen(QPointF(pixeles(area.left(), m_dpi), pixeles(area.top(), m_dpi)));
}

void SuperficiePng::PonerOrientacion(Orientacion orientacion)
{
    if (!Abierto() && m_papel.orientation() != orientacionDe(orientacion)) {
        m_papel.setOrientation(orientacionDe(orientacion));
        hacerImagen();
    }
    if (m_imagen.isNull() || !Empezar())
        throw ErrorImpresion::Impresora();
}

QImage SuperficiePng::Imagen()
{
    Cerrar();
    return m_imagen;
}
