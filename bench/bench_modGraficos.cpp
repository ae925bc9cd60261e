// The cost of one drag step (move the window, let it repaint) and of one
// blink tick over all five shaped windows.
//   build/bench/bench_modGraficos [-tickcounter | -callgrind]
// Offscreen unless QT_QPA_PLATFORM says otherwise (for instance xcb on Xvfb).

#include "Entorno.h"

#include "windows/frmTabla.h"

#include <QTest>
#include <QTimer>

class bench_modGraficos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { prueba::reiniciar(); }
    void arrastrar();
    void parpadeo_data();
    void parpadeo();

private:
    frmTabla *m_f = nullptr;
};

void bench_modGraficos::initTestCase()
{
    prueba::prepararEntorno();
    m_f = prueba::iniciar<frmTabla>();
    QVERIFY(QTest::qWaitForWindowExposed(m_f));
    m_f->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
}

void bench_modGraficos::arrastrar()
{
    m_f->move(200, 200);
    EmpezarArrastre(m_f, m_f->pos() + QPoint(20, 13));
    int paso = 0;
    QBENCHMARK
    {
        Arrastrar(m_f, QPoint(220 + (paso % 2), 213));
        ++paso;
    }
}

void bench_modGraficos::parpadeo_data()
{
    QTest::addColumn<bool>("todasVisibles");
    QTest::newRow("main window shown") << false;
    QTest::newRow("all five shown") << true;
}

void bench_modGraficos::parpadeo()
{
    QFETCH(bool, todasVisibles);
    for (Ventana *v : Ventana::Cargadas())
        v->setVisible(v == m_f || todasVisibles);
    QCOMPARE(Ventana::Cargadas().size(), 5);
    QBENCHMARK
    {
        m_f->Timer1_Timer();
    }
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench_modGraficos prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "bench_modGraficos.moc"
