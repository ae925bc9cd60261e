// The graph window's two costs a user meets: one full redraw (113 lookups,
// the drawing, the extremes, with the event loop run at every pause) and one
// mouse move over the graph that rewrites the hover text.

#include "Entorno.h"
#include "shell/CajaImagen.h"
#include "windows/frmGraficas.h"
#include "windows/frmTabla.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QTest>

class BenchGraficas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { prueba::reiniciar(); }
    void redibujar_data();
    void redibujar();
    void moverRaton();

private:
    frmGraficas *g = nullptr;
};

void BenchGraficas::initTestCase()
{
    prueba::prepararEntorno();
    prueba::iniciar<frmTabla>();
    g = qobject_cast<frmGraficas *>(Ventana::Buscar(QStringLiteral("frmGraficas")));
    QVERIFY(g);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));
}

void BenchGraficas::redibujar_data()
{
    QTest::addColumn<int>("propiedad");
    QTest::newRow("density") << 0;
    QTest::newRow("boiling point, lifted") << 2;
}

void BenchGraficas::redibujar()
{
    QFETCH(int, propiedad);
    g->findChild<QComboBox *>(QStringLiteral("cboLista"))->setCurrentIndex(propiedad);
    QBENCHMARK
    {
        g->Redibujar();
    }
    QVERIFY(!g->findChild<QWidget *>(QStringLiteral("lblPuntoCero"))->isHidden() == (propiedad == 2));
}

// Two positions in turn, so that every move writes a new text.
void BenchGraficas::moverRaton()
{
    auto *picGrafica = g->findChild<CajaImagen *>(QStringLiteral("picGrafica"));
    int x = 99;
    QBENCHMARK
    {
        x = x == 99 ? 103 : 99;
        QMouseEvent e(QEvent::MouseMove, QPointF(x, 50), picGrafica->mapToGlobal(QPointF(x, 50)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picGrafica, &e);
    }
    QVERIFY(Caption(g->findChild<QWidget *>(QStringLiteral("txtInfoElemento"))).startsWith(QLatin1String("2")));
}

QTEST_MAIN(BenchGraficas)
#include "bench_graficas.moc"
