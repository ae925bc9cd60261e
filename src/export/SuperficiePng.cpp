#include "SuperficiePng.h"

#include "pages/ErrorImpresion.h"
#include "pages/Twips.h"

namespace {

QSizeF pixeles(QSizeF milimetros, int dpi)
{
    return milimetros * dpi / Twips::MilimetrosPorPulgada;
}

} // namespace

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
