#include "SuperficieArchivo.h"

#include "language/Ajustes.h"
#include "pages/ErrorImpresion.h"
#include "pages/Twips.h"

namespace {

// As the printer's page: fine enough for the thinnest line and the smallest text.
constexpr int DpiPdf = 1200;

QSizeF pixeles(QSizeF milimetros, int dpi)
{
    return milimetros * dpi / Twips::MilimetrosPorPulgada;
}

} // namespace

SuperficiePdfExportada::SuperficiePdfExportada(const Papel &papel, QIODevice *destino)
    : SuperficiePintor(&m_pdf, DpiPdf, DpiPdf, pixeles(papel.AreaImprimible().size(), DpiPdf))
    , m_papel(papel)
    , m_pdf(destino)
{
    m_pdf.setResolution(DpiPdf);
    m_pdf.setTitle(QStringLiteral("Zendrix"));
    m_pdf.setCreator(TituloVersion());
    m_pdf.setPageLayout(m_papel.Diseno());
}

SuperficiePdfExportada::~SuperficiePdfExportada()
{
    Cerrar();
}

void SuperficiePdfExportada::PonerOrientacion(Orientacion orientacion)
{
    if (!Abierto()) {
        m_papel.orientacion = orientacion;
        m_pdf.setPageLayout(m_papel.Diseno());
    }
    PonerDispositivo(DpiPdf, DpiPdf, pixeles(m_papel.AreaImprimible().size(), DpiPdf));
    if (!Empezar())
        throw ErrorImpresion::Impresora();
}

void SuperficiePdfExportada::TerminarDocumento()
{
    if (!Empezar())
        throw ErrorImpresion::Impresora();
    Cerrar();
}

SuperficiePng::SuperficiePng(const Papel &papel, int dpi)
    : SuperficiePintor(&m_imagen, dpi, dpi, QSizeF())
    , m_papel(papel)
    , m_dpi(dpi)
{}

SuperficiePng::~SuperficiePng()
{
    Cerrar();
}

void SuperficiePng::hacerImagen()
{
    const QSize hoja = pixeles(m_papel.Tamano(), m_dpi).toSize();
    const QRectF area = m_papel.AreaImprimible();
    m_imagen = QImage(); // one picture in memory at a time
    m_imagen = QImage(hoja, QImage::Format_RGB32);
    if (m_imagen.isNull())
        return;
    m_imagen.fill(Qt::white);
    const int porMetro = qRound(m_dpi / 0.0254);
    m_imagen.setDotsPerMeterX(porMetro);
    m_imagen.setDotsPerMeterY(porMetro);
    PonerDispositivo(m_dpi, m_dpi, pixeles(area.size(), m_dpi));
    PonerOrigen(area.topLeft() * m_dpi / Twips::MilimetrosPorPulgada);
}

void SuperficiePng::PonerOrientacion(Orientacion orientacion)
{
    if (!Abierto()) {
        m_papel.orientacion = orientacion;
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
