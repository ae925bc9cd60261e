/*
 * Draws one page into a QPdfWriter at 1200 dpi. The painter opens on the first orientation or
 * drawing, and the page layout can change only before that. Ending the document closes the painter
 * and checks that a named file received bytes.
 */
#include "SuperficiePdf.h"

#include "ErrorImpresion.h"
#include "Twips.h"

#include <QFileInfo>

namespace {

// Fine enough for the thinnest line and the smallest text of the pages.
constexpr int Dpi = 1200;

QSizeF pixelesDe(QSizeF milimetros)
{
    return milimetros * Dpi / Twips::MilimetrosPorPulgada;
}

} // namespace

SuperficiePdf::SuperficiePdf(const Papel &papel, const QString &archivo, const QString &titulo)
    : SuperficiePintor(&m_pdf, Dpi, Dpi, pixelesDe(papel.AreaImprimible().size()))
    , m_papel(papel)
    , m_archivo(archivo)
    , m_pdf(archivo)
{
    preparar(titulo);
}

SuperficiePdf::SuperficiePdf(const Papel &papel, QIODevice *destino, const QString &titulo)
    : SuperficiePintor(&m_pdf, Dpi, Dpi, pixelesDe(papel.AreaImprimible().size()))
    , m_papel(papel)
    , m_pdf(destino)
{
    preparar(titulo);
}

void SuperficiePdf::preparar(const QString &titulo)
{
    m_pdf.setResolution(Dpi);
    m_pdf.setTitle(titulo);
    m_pdf.setCreator(QStringLiteral("Zendrix"));
    m_pdf.setPageLayout(m_papel.Diseno());
}

SuperficiePdf::~SuperficiePdf()
{
    Cerrar();
}

void SuperficiePdf::sinEscribir() const
{
    if (m_archivo.isEmpty())
        throw ErrorImpresion::Impresora();
    // A named file that cannot be written is reported with its folder; a device destination has no
    // folder, so the printer error is thrown instead.
    throw ErrorImpresion::CarpetaTemporal(QFileInfo(m_archivo).absolutePath());
}

void SuperficiePdf::PonerOrientacion(Orientacion orientacion)
{
    // The page stands as it is set before the document opens.
    if (!Abierto()) {
        m_papel.orientacion = orientacion;
        m_pdf.setPageLayout(m_papel.Diseno());
    }
    PonerDispositivo(Dpi, Dpi, pixelesDe(m_papel.AreaImprimible().size()));
    // Starting the painter opens the document, so a later orientation changes only the unit
    // factors, not the page's layout.
    if (!Empezar())
        sinEscribir();
}

void SuperficiePdf::TerminarDocumento()
{
    if (!Empezar())
        sinEscribir();
    Cerrar();
    // A file with no bytes after closing counts as a failed write.
    if (!m_archivo.isEmpty() && QFileInfo(m_archivo).size() <= 0)
        sinEscribir();
}

void SuperficiePdf::Abandonar()
{
    Cerrar();
}
