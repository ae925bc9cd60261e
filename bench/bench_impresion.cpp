// The printouts as the windows start them: the data sheet, the graph page and
// the table page (with no filter and with the gases filter), each drawn into a
// PDF file at 1200 dots per inch on A4 (the window's values read, the layout,
// the fonts and the PDF writing; the table page's pauses for pending events,
// and the two trips to a print service that answers at once, too).

#include "Entorno.h"
#include "ImpresoraDePrueba.h"
#include "pages/SuperficiePdf.h"
#include "printing/Impresion.h"
#include "windows/frmGraficas.h"
#include "windows/frmImprimir.h"
#include "windows/frmTabla.h"
#include "windows/frmTabla2.h"

#include <QTemporaryDir>
#include <QTest>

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
    std::unique_ptr<prueba::ImpresoraDePrueba> m_impresora;
    int m_paginas = 0;
};

void BenchImpresion::initTestCase()
{
    prueba::prepararEntorno();
    auto *principal = prueba::iniciar<frmTabla>();
    QVERIFY(principal);
    PrepararImpresion(principal);
    m_impresora = std::make_unique<prueba::ImpresoraDePrueba>();
}

void BenchImpresion::cleanupTestCase()
{
    m_impresora.reset();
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
    PonerFabricaDeSuperficies([this, archivo](const Papel &papel) {
        ++m_paginas;
        return std::make_shared<SuperficiePdf>(papel, archivo, QStringLiteral("Zendrix"));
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
