#include "catalogue/TablaPeriodica.h"
#include "catalogue/modIdentificador.h"

#include <QSet>
#include <QTest>

// The placement of the element cells: one cell per catalogue element, no two
// in one place, and the rectangles that the table window places them at.
class TestCeldas : public QObject
{
    Q_OBJECT

private slots:
    void invariantes();
    void lugares_data();
    void lugares();
    void rectangulos_data();
    void rectangulos();
};

void TestCeldas::invariantes()
{
    QSet<int> numeros;
    QSet<QPair<int, int>> lugares;
    int anterior = 0;
    for (const Celda &c : Celdas()) {
        QVERIFY2(c.numero > anterior, "cells run in increasing atomic number");
        anterior = c.numero;
        QVERIFY(c.fila >= 1 && c.fila <= FilaActinidos);
        QVERIFY(c.columna >= 1 && c.columna <= 18);
        QVERIFY(BuscarEntrada(c.numero));
        QCOMPARE(BuscarCelda(c.numero), &c);
        numeros.insert(c.numero);
        lugares.insert({c.fila, c.columna});
    }
    QCOMPARE(numeros.size(), CeldasEnTabla);
    QCOMPARE(lugares.size(), CeldasEnTabla);
    QVERIFY(!numeros.contains(113));
    for (const int sinCelda : {0, 113, 115, 255, -1})
        QCOMPARE(BuscarCelda(sinCelda), nullptr);
}

void TestCeldas::lugares_data()
{
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("columna");
    QTest::addColumn<int>("numero"); // 0: no cell there

    QTest::newRow("H at period 1 column 1") << 1 << 1 << 1;
    QTest::newRow("He at period 1 column 18") << 1 << 18 << 2;
    QTest::newRow("period 1 column 2 empty") << 1 << 2 << 0;
    QTest::newRow("B at period 2 column 13") << 2 << 13 << 5;
    QTest::newRow("period 3 column 3 empty") << 3 << 3 << 0;
    QTest::newRow("Sc at period 4 column 3") << 4 << 3 << 21;
    QTest::newRow("period 6 column 3 empty") << 6 << 3 << 0;
    QTest::newRow("period 7 column 3 empty") << 7 << 3 << 0;
    QTest::newRow("Hf at period 6 column 4") << 6 << 4 << 72;
    QTest::newRow("Uub at period 7 column 12") << 7 << 12 << 112;
    QTest::newRow("period 7 column 13 empty, no 113") << 7 << 13 << 0;
    QTest::newRow("Uuq at period 7 column 14") << 7 << 14 << 114;
    QTest::newRow("period 7 column 15 empty") << 7 << 15 << 0;
    QTest::newRow("La starts the lanthanides") << FilaLantanidos << 4 << 57;
    QTest::newRow("Lu ends the lanthanides") << FilaLantanidos << 18 << 71;
    QTest::newRow("Ac starts the actinides") << FilaActinidos << 4 << 89;
    QTest::newRow("Lw ends the actinides") << FilaActinidos << 18 << 103;
}

void TestCeldas::lugares()
{
    QFETCH(int, fila);
    QFETCH(int, columna);
    QFETCH(int, numero);
    int encontrado = 0;
    for (const Celda &c : Celdas())
        if (c.fila == fila && c.columna == columna)
            encontrado = c.numero;
    QCOMPARE(encontrado, numero);
}

void TestCeldas::rectangulos_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QRect>("twips");

    QTest::newRow("H, top left") << 1 << QRect(360, 960, 495, 375);
    QTest::newRow("He, last column") << 2 << QRect(8520, 960, 495, 375);
    QTest::newRow("Fe, period 4 column 8") << 26 << QRect(3720, 2040, 495, 375);
    QTest::newRow("Fr, period 7") << 87 << QRect(360, 3120, 495, 375);
    QTest::newRow("Uuq, period 7 column 14") << 114 << QRect(6600, 3120, 495, 375);
    QTest::newRow("La, lanthanide row") << 57 << QRect(1800, 3720, 495, 375);
    QTest::newRow("Lw, actinide row") << 103 << QRect(8520, 4080, 495, 375);
}

void TestCeldas::rectangulos()
{
    QFETCH(int, numero);
    QFETCH(QRect, twips);
    QCOMPARE(RectanguloCelda(*BuscarCelda(numero)), twips);
}

QTEST_APPLESS_MAIN(TestCeldas)
#include "tst_celdas.moc"
