#include "SuperficieImpresora.h"

#include "pages/ErrorImpresion.h"

#include <QLibrary>
#include <QPageLayout>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <memory>

namespace {

// The print service's library, loaded when a job first asks for a printer
// rather than when the program starts, which thereby loads neither it nor
// the many libraries it depends on. Without it there is no printer.
struct BibliotecaCups
{
    decltype(&cupsGetNamedDest) obtenerDestino = nullptr;
    decltype(&cupsFreeDests) liberarDestinos = nullptr;
    decltype(&cupsPrintFile2) imprimirArchivo = nullptr;

    BibliotecaCups()
    {
        QLibrary biblioteca(QStringLiteral("cups"), 2);
        if (!biblioteca.load())
            return;
        obtenerDestino = reinterpret_cast<decltype(obtenerDestino)>(biblioteca.resolve("cupsGetNamedDest"));
        liberarDestinos = reinterpret_cast<decltype(liberarDestinos)>(biblioteca.resolve("cupsFreeDests"));
        imprimirArchivo = reinterpret_cast<decltype(imprimirArchivo)>(biblioteca.resolve("cupsPrintFile2"));
    }
    bool Cargada() const { return obtenerDestino && liberarDestinos && imprimirArchivo; }
};

const BibliotecaCups &cups()
{
    static const BibliotecaCups biblioteca;
    return biblioteca;
}

struct LiberarDestino
{
    void operator()(cups_dest_t *d) const { cups().liberarDestinos(1, d); }
};
using Destino = std::unique_ptr<cups_dest_t, LiberarDestino>;

// The user's default destination (their own choice, the environment's or the
// server's), or none; never the first queue in place of a missing default.
Destino destinoPredeterminado()
{
    if (!cups().Cargada())
        return nullptr;
    return Destino(cups().obtenerDestino(CUPS_HTTP_DEFAULT, nullptr, nullptr));
}

QString colaPredeterminada()
{
    const Destino d = destinoPredeterminado();
    if (!d || !d->name)
        throw ErrorImpresion::SinImpresora();
    return QString::fromLocal8Bit(d->name);
}

QPrinterInfo datosDeCola(const QString &cola)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(cola);
    if (info.isNull())
        throw ErrorImpresion::SinImpresora();
    return info;
}

QSizeF areaImprimible(const QPrinter &impresora)
{
    return impresora.pageLayout().paintRectPixels(impresora.resolution()).size();
}

QString archivoPagina(const QTemporaryDir &carpeta)
{
    return carpeta.filePath(QStringLiteral("pagina.pdf"));
}

} // namespace

ImpresoraPredeterminada::ImpresoraPredeterminada()
    : m_cola(colaPredeterminada())
    , m_impresora(datosDeCola(m_cola), QPrinter::HighResolution)
{}

SuperficieImpresora::SuperficieImpresora()
    : SuperficiePintor(&m_impresora, m_impresora.resolution(), m_impresora.resolution(), areaImprimible(m_impresora))
{
    if (!m_carpeta.isValid())
        throw ErrorImpresion::Impresora();
    // The page as the queue's driver describes it, drawn into the job's own
    // document until the queue takes it.
    const QPageLayout pagina = m_impresora.pageLayout();
    const int dpi = m_impresora.resolution();
    m_impresora.setOutputFormat(QPrinter::PdfFormat);
    m_impresora.setOutputFileName(archivoPagina(m_carpeta));
    m_impresora.setPageLayout(pagina);
    m_impresora.setResolution(dpi);
    m_impresora.setFullPage(false);
    m_impresora.setDocName(QStringLiteral("Zendrix"));
    medirPagina();
}

SuperficieImpresora::~SuperficieImpresora()
{
    Cerrar();
}

void SuperficieImpresora::medirPagina()
{
    const double dpi = m_impresora.resolution();
    PonerDispositivo(dpi, dpi, areaImprimible(m_impresora));
}

void SuperficieImpresora::PonerOrientacion(Orientacion orientacion)
{
    if (!Abierto())
        m_impresora.setPageOrientation(orientacion == Orientacion::Apaisada ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
    medirPagina();
    if (!Empezar())
        throw ErrorImpresion::Impresora();
}

void SuperficieImpresora::TerminarDocumento()
{
    if (m_terminado)
        return;
    if (!Empezar())
        throw ErrorImpresion::Impresora();
    Cerrar();
    m_terminado = true;
    if (m_impresora.printerState() == QPrinter::Error)
        throw ErrorImpresion::Impresora();
    enviar();
}

void SuperficieImpresora::enviar()
{
    const Destino d = destinoPredeterminado();
    if (!d || QString::fromLocal8Bit(d->name) != m_cola)
        throw ErrorImpresion::Impresora();
    const QByteArray archivo = QFile::encodeName(archivoPagina(m_carpeta));
    // The default options of the destination, as any print command takes them.
    if (cups().imprimirArchivo(CUPS_HTTP_DEFAULT, d->name, archivo.constData(), "Zendrix", d->num_options,
                               d->options) == 0)
        throw ErrorImpresion::Impresora();
}

void SuperficieImpresora::Abandonar()
{
    // The job's document never reaches the queue; it goes with its folder.
    m_terminado = true;
    Cerrar();
}
