// The main window: showing an element on the card, and the whole start-up
// (all five windows loaded and translated) inside one process.
//   build/bench/bench_principal [-tickcounter | -callgrind]

#include "Entorno.h"

#include "shell/TarjetaElemento.h"
#include "windows/frmTabla.h"

#include <QTest>

class BenchPrincipal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }

    void identificarYMostrar()
    {
        frmTabla *f = prueba::iniciar<frmTabla>();
        std::uint8_t n = 1;
        QBENCHMARK {
            Identificar(n);
            MostrarElemento(f);
            n = n == 112 ? 1 : static_cast<std::uint8_t>(n + 1);
        }
        prueba::reiniciar();
    }

    void arranque()
    {
        QBENCHMARK {
            prueba::iniciar<frmTabla>();
            prueba::reiniciar();
        }
    }
};

QTEST_MAIN(BenchPrincipal)
#include "bench_principal.moc"
