// The element catalogue, the current record and the fixed orders.

#include "catalogue/modIdentificador.h"
#include "catalogue/modOrdenar.h"
#include "language/Catalogo.h"
#include "language/modIdiomaEspañol.h"

#include <QFile>
#include <QSet>
#include <QTest>

class TestCatalogo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ElementoActual = DatosElemento();
        NombresElementos.fill(QString());
    }

    void tablaCompleta();
    void textosExactos();
    void identificar_data();
    void identificar();
    void numeroSinEntrada_data();
    void numeroSinEntrada();
    void nombreSigueAlIdioma();
    void tarjeta_data();
    void tarjeta();
    void ordenes_data();
    void ordenes();
    void ordenesCompletos_data();
    void ordenesCompletos();
    void ordenPorNombre();
};

void TestCatalogo::tablaCompleta()
{
    QSet<int> numeros;
    QSet<QString> simbolos;
    for (const EntradaCatalogo &e : Catalogo()) {
        numeros.insert(e.numero);
        simbolos.insert(QString::fromLatin1(e.simbolo));
        QCOMPARE(BuscarEntrada(e.numero), &e);
    }
    QCOMPARE(numeros.size(), 113);
    QCOMPARE(simbolos.size(), 113);
    QVERIFY(!numeros.contains(113));
    QVERIFY(numeros.contains(114));
}

// Every text of every entry, character for character, against the table
// the catalogue was written from.
void TestCatalogo::textosExactos()
{
    QFile f(QStringLiteral(DATOS "/catalogo.tsv"));
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    int filas = 0;
    while (!f.atEnd()) {
        const QString linea = QString::fromUtf8(f.readLine()).chopped(1);
        if (linea.startsWith(QLatin1Char('#')))
            continue;
        const QStringList c = linea.split(QLatin1Char('\t'));
        const EntradaCatalogo *e = BuscarEntrada(c[0].toInt());
        QVERIFY2(e, qPrintable(c[0]));
        const QStringList real = {QString::number(e->numero), e->simbolo, e->ebullicion, e->fusion, e->densidad,
                                  e->estructura, e->peso, e->valencia};
        QCOMPARE(real, c.mid(0, 8));
        const char clases[] = {'G', 'L', 'S', 'X'};
        QCOMPARE(QLatin1Char(clases[static_cast<int>(e->clase)]), c[8].at(0));
        ++filas;
    }
    QCOMPARE(filas, 113);
}

void TestCatalogo::identificar_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QStringList>("textos"); // boiling, melting, density, structure, symbol, weight, valence
    QTest::addColumn<QColor>("color");

    QTest::newRow("1 hydrogen") << 1 << QStringList{"-252,7", "-259,9", "0,071", "1s1", "H", "1,0079", "1"}
                                << QColor(255, 0, 0);
    QTest::newRow("13 keeps the trailing zero")
        << 13 << QStringList{"2450", "660", "2,70", "Ne 3s2 3p1", "Al", "26,981", "3"} << QColor(0, 0, 0);
    // Copper, zinc, bromine and thorium once carried another element's
    // temperatures, a wrong valence or a mistyped density.
    QTest::newRow("29 copper's own temperatures, structure begins with a blank")
        << 29 << QStringList{"2595", "1083", "8,96", " Ar 3d10 4s1", "Cu", "63,54", "2,1"} << QColor(0, 0, 0);
    QTest::newRow("27 cobalt keeps its temperatures")
        << 27 << QStringList{"2900", "1495", "8,9", "Ar 3d7 4s2", "Co", "58,933", "2,3"} << QColor(0, 0, 0);
    QTest::newRow("30 zinc valence 2") << 30 << QStringList{"906", "419,5", "7,14", "Ar 3d10 4s2", "Zn", "65,37", "2"}
                                       << QColor(0, 0, 0);
    QTest::newRow("35 bromine liquid density")
        << 35 << QStringList{"58", "-7,2", "3,12", "Ar 3d10 4s2 4p5", "Br", "79,909", "+-1,5"} << QColor(0, 0, 255);
    QTest::newRow("90 thorium valence 4")
        << 90 << QStringList{"3850", "1750", "11,7", "Rn 5f0 6d2 7s2", "Th", "232,02", "4"} << QColor(0, 0, 0);
    QTest::newRow("80 liquid") << 80 << QStringList{"357", "-38,4", "13,6", "Xe 4f14 5d10 6s2", "Hg", "200,59", "2,1"}
                               << QColor(0, 0, 255);
    QTest::newRow("96 only weight and valence")
        << 96 << QStringList{"--", "--", "--", "Rn 5f7 6d1 7s2", "Cm", "247", "3"} << QColor(0, 255, 0);
    QTest::newRow("114 last") << 114 << QStringList{"--", "--", "--", "Rn 5f14 6d10 7s2 7p2", "Uuq", "289", "--"}
                              << QColor(0, 255, 0);
}

void TestCatalogo::identificar()
{
    QFETCH(int, numero);
    QFETCH(QStringList, textos);
    QFETCH(QColor, color);
    NombresElementos[static_cast<std::size_t>(numero)] = QStringLiteral("nombre %1").arg(numero);

    Identificar(static_cast<std::uint8_t>(numero));
    const DatosElemento &r = ElementoActual;
    QCOMPARE(int(r.NumeroAtomico), numero);
    QCOMPARE((QStringList{r.PuntoEbullicion, r.PuntoFusion, r.Densidad, r.Estructura, r.Simbolo, r.PesoAtomico,
                          r.Valencia}),
             textos);
    QCOMPARE(QColor(r.Rojo, r.Verde, r.Azul), color);
    QCOMPARE(r.Nombre, QStringLiteral("nombre %1").arg(numero));
}

void TestCatalogo::numeroSinEntrada_data()
{
    QTest::addColumn<int>("antes"); // 0: nothing identified yet
    QTest::addColumn<int>("numero");
    QTest::newRow("113 after 8") << 8 << 113;
    QTest::newRow("0 after 8") << 8 << 0;
    QTest::newRow("115 after 8") << 8 << 115;
    QTest::newRow("255 after 114") << 114 << 255;
    QTest::newRow("113 with nothing held") << 0 << 113;
}

// A number without an entry keeps the record and only reads its name again.
void TestCatalogo::numeroSinEntrada()
{
    QFETCH(int, antes);
    QFETCH(int, numero);
    NombresElementos[8] = QStringLiteral("Oxígeno");
    NombresElementos[114] = QStringLiteral("Ununquadio");
    if (antes)
        Identificar(static_cast<std::uint8_t>(antes));
    const DatosElemento previo = ElementoActual;
    NombresElementos[8] = QStringLiteral("Oxygen");
    NombresElementos[114] = QStringLiteral("Ununquadium");

    Identificar(static_cast<std::uint8_t>(numero));
    QCOMPARE(ElementoActual.NumeroAtomico, previo.NumeroAtomico);
    QCOMPARE(ElementoActual.Densidad, previo.Densidad);
    QCOMPARE(ElementoActual.Simbolo, previo.Simbolo);
    QCOMPARE(ElementoActual.Nombre,
             antes ? NombresElementos[static_cast<std::size_t>(antes)] : QString());
}

void TestCatalogo::nombreSigueAlIdioma()
{
    NombresElementos[26] = QStringLiteral("Hierro");
    Identificar(26);
    NombresElementos[26] = QStringLiteral("Iron");
    Identificar(26);
    QCOMPARE(ElementoActual.Nombre, QStringLiteral("Iron"));
    QCOMPARE(ElementoActual.Densidad, QStringLiteral("7,86"));
}

void TestCatalogo::tarjeta_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QColor>("fondo");
    QTest::addColumn<bool>("letraNegra");
    QTest::newRow("gas: red") << 1 << QColor(255, 0, 0) << false;
    QTest::newRow("solid: black") << 43 << QColor(0, 0, 0) << false;
    QTest::newRow("synthetic: green, black text") << 61 << QColor(0, 255, 0) << true;
    QTest::newRow("liquid: blue") << 80 << QColor(0, 0, 255) << false;
}

void TestCatalogo::tarjeta()
{
    QFETCH(int, numero);
    QFETCH(QColor, fondo);
    QFETCH(bool, letraNegra);
    Identificar(static_cast<std::uint8_t>(numero));
    const TextosTarjeta t = ComponerTarjeta(ElementoActual);
    QCOMPARE(t.fondoNombre, fondo);
    QCOMPARE(t.letraNegra, letraNegra);
    QCOMPARE(t.num, QString::number(numero));
    // Units are appended whatever the value: U+00BA, not the degree sign,
    // and the density's unit on a line of its own after a carriage return.
    QCOMPARE(t.ebu, ElementoActual.PuntoEbullicion + QString::fromUtf8(" \xC2\xBA" "C"));
    QCOMPARE(t.fus, ElementoActual.PuntoFusion + QString::fromUtf8(" \xC2\xBA" "C"));
    QCOMPARE(t.den, ElementoActual.Densidad + QStringLiteral("\r g/cm^3"));
    QCOMPARE(t.peso, ElementoActual.PesoAtomico + QStringLiteral(" u"));
    QCOMPARE(t.vale, ElementoActual.Valencia);
    QCOMPARE(t.elec, ElementoActual.Estructura);
}

void TestCatalogo::ordenes_data()
{
    QTest::addColumn<int>("criterio");
    QTest::addColumn<int>("posicion"); // counted from 1
    QTest::addColumn<int>("numero");
    QTest::newRow("number: first") << int(PorNumero) << 1 << 1;
    QTest::newRow("number: 112th") << int(PorNumero) << 112 << 112;
    QTest::newRow("number: last") << int(PorNumero) << 113 << 114;
    QTest::newRow("group: first") << int(PorGrupo) << 1 << 1;
    QTest::newRow("group: 8th") << int(PorGrupo) << 8 << 4;
    QTest::newRow("group: 80th") << int(PorGrupo) << 80 << 2;
    QTest::newRow("group: 86th") << int(PorGrupo) << 86 << 58;
    QTest::newRow("group: 100th") << int(PorGrupo) << 100 << 90;
    QTest::newRow("group: last") << int(PorGrupo) << 113 << 103;
    QTest::newRow("name: first") << int(PorNombre) << 1 << 89;
    QTest::newRow("name: krypton after yttrium") << int(PorNombre) << 53 << 36;
    QTest::newRow("name: last") << int(PorNombre) << 113 << 70;
}

void TestCatalogo::ordenes()
{
    QFETCH(int, criterio);
    QFETCH(int, posicion);
    QFETCH(int, numero);
    const Orden *o = OrdenDe(criterio);
    QVERIFY(o);
    QCOMPARE(int((*o)[static_cast<std::size_t>(posicion - 1)]), numero);
}

void TestCatalogo::ordenesCompletos_data()
{
    QTest::addColumn<int>("criterio");
    QTest::newRow("number") << int(PorNumero);
    QTest::newRow("group") << int(PorGrupo);
    QTest::newRow("name") << int(PorNombre);
}

// Each order holds every catalogue element once and never 113.
void TestCatalogo::ordenesCompletos()
{
    QFETCH(int, criterio);
    QSet<int> vistos;
    for (const std::uint8_t n : *OrdenDe(criterio)) {
        QVERIFY2(BuscarEntrada(n), qPrintable(QString::number(n)));
        vistos.insert(n);
    }
    QCOMPARE(vistos.size(), 113);
    QVERIFY(!OrdenDe(0));
    QVERIFY(!OrdenDe(4));
}

// The fixed order by name is alphabetical by the built-in Spanish names,
// accents ignored, with krypton and ytterbium filed under their older
// spellings (Kriptón, Yterbio): a name mended must not need another place.
void TestCatalogo::ordenPorNombre()
{
    CargarIdiomaInterno();
    QStringList claves;
    for (const std::uint8_t n : *OrdenDe(PorNombre)) {
        const QString nombre = n == 36   ? QStringLiteral("Kripton")
                               : n == 70 ? QStringLiteral("Yterbio")
                                         : NombresElementos[n];
        QString clave;
        for (const QChar c : nombre.normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing)
                clave += c.toLower();
        claves << clave;
    }
    for (qsizetype i = 1; i < claves.size(); ++i)
        QVERIFY2(claves[i - 1] < claves[i], qPrintable(claves[i - 1] + QLatin1String(" before ") + claves[i]));
}

QTEST_GUILESS_MAIN(TestCatalogo)
#include "tst_catalogo.moc"
