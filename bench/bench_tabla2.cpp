#include "Entorno.h"

#include "shell/Controles.h"
#include "shell/Etiqueta.h"
#include "windows/frmTabla.h"
#include "windows/frmTabla2.h"

#include <QMouseEvent>
#include <QTest>

// The two things a user does most on the table window: move the mouse over a
// cell (one lookup and the card written, delivered as a mouse-move event) and
// click a filter option (113 cells shown or hidden, the box unlocked).
class BenchTabla2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { prueba::reiniciar(); }
    void movimientoSobreCelda();
    void clicEnFiltro();

private:
    frmTabla2 *m_t = nullptr;
};

void BenchTabla2::initTestCase()
{
    prueba::prepararEntorno();
    prueba::iniciar<frmTabla>();
    m_t = static_cast<frmTabla2 *>(Ventana::Buscar(QStringLiteral("frmTabla2")));
    QVERIFY(m_t);
    m_t->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_t));
}

void BenchTabla2::movimientoSobreCelda()
{
    // Alternating iron and copper, so every move writes a different element.
    Etiqueta *celdas[] = {m_t->lbl(26), m_t->lbl(29)};
    const QPointF punto(5, 5);
    int i = 0;
    QBENCHMARK
    {
        Etiqueta *c = celdas[i++ & 1];
        QMouseEvent e(QEvent::MouseMove, punto, c->mapToGlobal(punto), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }
    QVERIFY(m_t->Tarjeta()->lblNum->Caption() == QLatin1String("26") ||
            m_t->Tarjeta()->lblNum->Caption() == QLatin1String("29"));
}

void BenchTabla2::clicEnFiltro()
{
    // Alternating all cells and the gases, so every click shows or hides 102 cells.
    Opcion *opciones[] = {m_t->findChild<Opcion *>(QStringLiteral("optGases")),
                          m_t->findChild<Opcion *>(QStringLiteral("optTodos"))};
    int i = 0;
    QBENCHMARK
    {
        opciones[i++ & 1]->click();
    }
    QVERIFY(m_t->FiltroSeleccionado() == 1 || m_t->FiltroSeleccionado() == 4);
}

QTEST_MAIN(BenchTabla2)
#include "bench_tabla2.moc"
