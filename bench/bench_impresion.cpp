// The printouts as the windows start them: the data sheet, the graph page and
// the table page (with no filter and with the gases filter), each drawn into a
// PDF file at 1200 dots per inch (the window's values read, the layout, the
// fonts and the PDF writing; the table page's pauses for pending events too).

#include "Entorno.h"
#include "pages/SuperficiePintor.h"
#include "printing/Impresion.h"
#include "windows/frmGraficas.h"
#include "windows/frmImprimir.h"
#include "windows/frmTabla.h"
#include "windows/frmTabla2.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An A4 PDF file with the printable area 10 points in, as the test queue has.
class ArchivoPdf
{
protected:
    explicit ArchivoPdf(const QString &archivo)
        : m_pdf(archivo)
    {
        m_pdf.setResolution(1200);
        m_pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                        QPageLayout::Point));
    }
    QPdfWriter m_pdf;
};

class SuperficiePdf final : private ArchivoPdf, public SuperficiePintor
{
public:
    explicit SuperficiePdf(const QString &archivo)
        : ArchivoPdf(archivo)
        , SuperficiePintor(&m_pdf, 1200, 1200, m_pdf.pageLayout().paintRectPixels(1200).size())
    {}
    void PonerOrientacion(Orientacion orientacion) override
    {
        m_pdf.setPageOrientation(orientacion == Orientacion::Apaisada ? QPageLayout::Landscape : QPageLayout::Portrait);
        PonerDispositivo(1200, 1200, m_pdf.pageLayout().paintRectPixels(1200).size());
        Empezar();
    }
    void TerminarDocumento() override { Cerrar(); }
};

} // namespace

class BenchImpresion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aArchivoPdf_data();
    void aArchivoPdf();

private:
    void imprimir(const QString &pagina);

    QTemporaryDir m_carpeta;
    int m_paginas = 0;
};

void BenchImpresion::initTestCase()
{
    prueba::prepararEntorno();
    auto *principal = prueba::iniciar<frmTabla>();
    QVERIFY(principal);
    PrepararImpresion(principal);
}

void BenchImpresion::cleanupTestCase()
{
    PonerFabricaDeSuperficies({});
    prueba::reiniciar();
}

void BenchImpresion::aArchivoPdf_data()
{
    QTest::addColumn<QString>("pagina");
    QTest::newRow("data sheet") << "hoja";
    QTest::newRow("graph page") << "grafica";
    QTest::newRow("table page") << "tabla";
    QTest::newRow("table page, gases") << "tablaGases";
}

void BenchImpresion::imprimir(const QString &pagina)
{
    if (pagina == QLatin1String("hoja"))
        ImprimirDatos(static_cast<frmImprimir *>(CargarVentana(QStringLiteral("frmImprimir")))->Hoja());
    else if (pagina == QLatin1String("grafica"))
        ImprimirGrafica(static_cast<frmGraficas *>(Ventana::Buscar(QStringLiteral("frmGraficas")))->Pagina());
    else
        ImprimirTabla(pagina == QLatin1String("tabla") ? 1 : 4,
                      static_cast<frmTabla2 *>(Ventana::Buscar(QStringLiteral("frmTabla2")))->Letras());
}

void BenchImpresion::aArchivoPdf()
{
    QFETCH(QString, pagina);
    const QString archivo = m_carpeta.filePath(pagina + QStringLiteral(".pdf"));
    PonerFabricaDeSuperficies([this, archivo] {
        ++m_paginas;
        return std::make_shared<SuperficiePdf>(archivo);
    });
    m_paginas = 0;
    QBENCHMARK
    {
        imprimir(pagina);
    }
    QVERIFY(m_paginas > 0);
    QVERIFY(QFileInfo(archivo).size() > 1000);
}

QTEST_MAIN(BenchImpresion)
#include "bench_impresion.moc"
