// What one copy costs besides the clipboard: rendering the window's
// rectangle and composing the picture, for each of the three kinds.

#include "Entorno.h"
#include "copy/CopiarImagen.h"
#include "pages/modCopiar.h"
#include "shell/CajaImagen.h"
#include "windows/frmImprimir.h"
#include "windows/frmTabla.h"

#include <QTest>

class BenchCopiar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { prueba::reiniciar(); }
    void copiar_data();
    void copiar();
};

void BenchCopiar::initTestCase()
{
    prueba::prepararEntorno();
    prueba::iniciar<frmTabla>();
    for (const char *nombre : {"frmTabla", "frmGraficas", "frmImprimir"}) {
        Ventana *v = Ventana::Buscar(QLatin1String(nombre));
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
    }
}

void BenchCopiar::copiar_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("tamano");
    QTest::addColumn<QString>("tipo");
    QTest::newRow("card") << "frmTabla"
                          << "picTodo" << QSize(121, 145) << TipoVentana;
    QTest::newRow("graph") << "frmGraficas"
                           << "picEscalas" << QSize(506, 271) << TipoGrafica;
    QTest::newRow("data sheet") << "frmImprimir"
                                << "picParaImprimirTodo" << QSize(613, 190) << TipoDatos;
}

void BenchCopiar::copiar()
{
    QFETCH(QString, ventana);
    QFETCH(QString, control);
    QFETCH(QSize, tamano);
    QFETCH(QString, tipo);
    QWidget *c = Ventana::Buscar(ventana)->findChild<CajaImagen *>(control);
    QVERIFY(c);
    CajaImagen *lienzo =
        static_cast<frmImprimir *>(Ventana::Buscar(QStringLiteral("frmImprimir")))->picParaImprimirTodo();
    QImage imagen;
    QBENCHMARK
    {
        imagen = CopiarImagen(c, QRect(QPoint(0, 0), tamano), tipo, DatosGrafica(), lienzo);
    }
    QVERIFY(!imagen.isNull());
}

QTEST_MAIN(BenchCopiar)
#include "bench_copiar.moc"
