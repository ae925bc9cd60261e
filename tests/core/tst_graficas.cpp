// The property graph without its window: number texts, values and extremes,
// lifting, heights, scale labels, the skipped segments, the drawn pictures and
// the hover text.

#include "catalogue/modOrdenar.h"
#include "language/Catalogo.h"
#include "language/modIdiomaEspañol.h"
#include "pages/Twips.h"
#include "pages/modGraficas.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const Pausa sinPausa = [] { return true; };

// The graph of a property with the elements in one of the fixed orders.
void calcular(int propiedad, int criterio)
{
    const Orden &orden = *OrdenDe(criterio);
    QVERIFY(CalcularValores(
        propiedad, [&](int k) { return orden[static_cast<std::size_t>(k - 1)]; }, sinPausa));
}

QString nombreEn(int criterio, int k)
{
    if (k < 1 || k > PosicionesGrafica)
        return QString();
    return NombresElementos[(*OrdenDe(criterio))[static_cast<std::size_t>(k - 1)]];
}

struct Pictures
{
    QImage grafica{Twips::APixeles(Grafica::AnchoGrafica), Twips::APixeles(Grafica::AltoGrafica), QImage::Format_RGB32};
    QImage escalas{Twips::APixeles(Grafica::AnchoEscalas), Twips::APixeles(Grafica::AltoGrafica), QImage::Format_RGB32};

    bool dibujar(int propiedad, const Pausa &pausa = sinPausa)
    {
        const auto en = [](QImage &imagen) {
            return [&imagen](const std::function<void(QPainter &)> &dibujo, const QRect &) {
                QPainter p(&imagen);
                dibujo(p);
            };
        };
        return DibujarGrafica(propiedad, en(grafica), en(escalas), QFont(), pausa);
    }
};

int filasConColor(const QImage &imagen, int x, QRgb color)
{
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        n += imagen.pixel(x, y) == color;
    return n;
}

} // namespace

class TestGraficas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CargarIdiomaInterno(); }
    void init() { ReiniciarGrafica(); }

    void textoNumero_data();
    void textoNumero();
    void numeroDeTexto_data();
    void numeroDeTexto();
    void propiedades_data();
    void propiedades();
    void extremos_data();
    void extremos();
    void empateGanaLaUltima();
    void tramos_data();
    void tramos();
    void dibujo_data();
    void dibujo();
    void pausaDetiene();
    void posicion_data();
    void posicion();
    void informacion_data();
    void informacion();
};

void TestGraficas::textoNumero_data()
{
    QTest::addColumn<float>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("whole") << 5930.0f << "5930";
    QTest::newRow("negative") << -268.9f << "-268,9";
    QTest::newRow("below one") << 0.071f << "0,071";
    QTest::newRow("no trailing zeros") << 4.5f << "4,5";
    QTest::newRow("seven significant digits") << 6198.9f << "6198,9";
    QTest::newRow("rounded to seven digits") << 1239.7801f << "1239,78";
    QTest::newRow("no thousands separator") << 1234567.0f << "1234567";
}

void TestGraficas::textoNumero()
{
    QFETCH(float, valor);
    QFETCH(QString, texto);
    QCOMPARE(TextoNumero(valor), texto);
}

void TestGraficas::numeroDeTexto_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<float>("valor");
    QTest::newRow("unknown") << "--" << 0.0f;
    QTest::newRow("decimal comma") << "0,071" << 0.071f;
    QTest::newRow("negative") << "-269,7" << -269.7f;
    QTest::newRow("whole") << "289" << 289.0f;
    QTest::newRow("trailing zero") << "1,20" << 1.2f;
}

void TestGraficas::numeroDeTexto()
{
    QFETCH(QString, texto);
    QFETCH(float, valor);
    QCOMPARE(NumeroDeTexto(texto), valor);
}

void TestGraficas::propiedades_data()
{
    QTest::addColumn<int>("propiedad");
    QTest::addColumn<int>("criterio");
    QTest::addColumn<QStringList>("etiquetas"); // from the bottom
    QTest::addColumn<float>("maximoElevado");
    QTest::addColumn<bool>("negativos");
    QTest::addColumn<double>("nivelCero"); // twips from the top

    const QStringList densidad{"0 g/cm^3 ",     "4,52 g/cm^3 ",  "9,04 g/cm^3 ",
                               "13,56 g/cm^3 ", "18,08 g/cm^3 ", "22,6 g/cm^3 "};
    const QStringList peso{"0 u ", "57,8 u ", "115,6 u ", "173,4 u ", "231,2 u ", "289 u "};
    const QStringList ebullicion{"-268,9 ºC ", "970,88 ºC ", "2210,66 ºC ", "3450,44 ºC ", "4690,22 ºC ", "5930 ºC "};
    const QStringList fusion{"-269,7 ºC ", "529,64 ºC ", "1328,98 ºC ", "2128,32 ºC ", "2927,66 ºC ", "3727 ºC "};
    for (const int criterio : {PorNumero, PorGrupo}) {
        const char *orden = criterio == PorNumero ? "by number" : "by group";
        QTest::addRow("density %s", orden) << 0 << criterio << densidad << 22.6f << false << 3875.0;
        QTest::addRow("weight %s", orden) << 1 << criterio << peso << 289.0f << false << 3875.0;
        QTest::addRow("boiling %s", orden) << 2 << criterio << ebullicion << 6198.9f << true << 3709.94;
        QTest::addRow("melting %s", orden) << 3 << criterio << fusion << 3996.7f << true << 3618.24;
    }
}

// The scale, the lifting and the heights: the maximum at the top level, the
// zero level at the bottom or, lifted, where the blue line goes, and every
// position without a value on it.
void TestGraficas::propiedades()
{
    QFETCH(int, propiedad);
    QFETCH(int, criterio);
    QFETCH(QStringList, etiquetas);
    QFETCH(float, maximoElevado);
    QFETCH(bool, negativos);
    QFETCH(double, nivelCero);

    calcular(propiedad, criterio);
    QCOMPARE(HayNegativos, negativos);
    QCOMPARE(ValorMaximo, maximoElevado);
    CalcularAlturas(propiedad);
    QCOMPARE(QStringList(EtiquetasEscala.begin(), EtiquetasEscala.end()), etiquetas);
    QCOMPARE(qRound(AlturasGrafica[PosicionMaximo()]), Grafica::NivelSuperior);
    QVERIFY2(qAbs(NivelCero() - nivelCero) < 0.01, qPrintable(QString::number(NivelCero())));
    for (int k = 1; k <= PosicionesGrafica; ++k)
        if (ValoresGrafica[k] == 0)
            QCOMPARE(AlturasGrafica[k], NivelCero());
}

void TestGraficas::extremos_data()
{
    QTest::addColumn<int>("propiedad");
    QTest::addColumn<int>("criterio");
    QTest::addColumn<QStringList>("captions"); // frame, minimum, maximum
    QTest::addColumn<QPoint>("posiciones");    // of the minimum and the maximum

    const QStringList densidad{"Valores absolutos (g/cm^3)", "Mínimo: Hidrógeno-> 0,071", "Máximo: Osmio-> 22,6"};
    const QStringList peso{"Valores absolutos (u)", "Mínimo: Hidrógeno-> 1,0079", "Máximo: Ununquadio-> 289"};
    const QStringList ebullicion{"Valores absolutos (ºC)", "Mínimo: Helio-> -268,9", "Máximo: Volframio-> 5930"};
    const QStringList fusion{"Valores absolutos (ºC)", "Mínimo: Helio-> -269,7", "Máximo: Carbono-> 3727"};
    const int n = PorNumero, g = PorGrupo;
    QTest::newRow("density by number") << 0 << n << densidad << QPoint(1, 76);
    QTest::newRow("density by group") << 0 << g << densidad << QPoint(1, 36);
    QTest::newRow("weight by number, maximum last") << 1 << n << peso << QPoint(1, 113);
    QTest::newRow("weight by group") << 1 << g << peso << QPoint(1, 64);
    QTest::newRow("boiling by number, unlifted values") << 2 << n << ebullicion << QPoint(2, 74);
    QTest::newRow("boiling by group") << 2 << g << ebullicion << QPoint(80, 28);
    QTest::newRow("melting by number") << 3 << n << fusion << QPoint(2, 6);
    QTest::newRow("melting by group") << 3 << g << fusion << QPoint(80, 59);
}

void TestGraficas::extremos()
{
    QFETCH(int, propiedad);
    QFETCH(int, criterio);
    QFETCH(QStringList, captions);
    QFETCH(QPoint, posiciones);
    calcular(propiedad, criterio);
    CalcularAlturas(propiedad);
    QCOMPARE(QPoint(PosicionMinimo(), PosicionMaximo()), posiciones);
    const TextosExtremos t = ComponerExtremos([&](int k) { return nombreEn(criterio, k); });
    QCOMPARE((QStringList{t.marco, t.minimo, t.maximo}), captions);
}

// Osmium twice and hydrogen twice in a list of iron: the later one is named.
void TestGraficas::empateGanaLaUltima()
{
    const auto elemento = [](int k) { return k == 3 || k == 40 ? 76 : k == 7 || k == 90 ? 1 : 26; };
    QVERIFY(CalcularValores(0, elemento, sinPausa));
    QCOMPARE(PosicionMaximo(), 40);
    QCOMPARE(PosicionMinimo(), 90);
}

void TestGraficas::tramos_data()
{
    QTest::addColumn<int>("propiedad");
    QTest::addColumn<int>("criterio");
    QTest::addColumn<QList<int>>("sinTramo"); // k: no segment from k to k + 1
    QTest::addColumn<QList<int>>("conTramo");
    QTest::newRow("density: radon between astatine and francium")
        << 0 << int(PorNumero) << QList<int>{84, 85, 86, 87, 95, 112} << QList<int>{1, 83, 88, 94};
    QTest::newRow("weight: every segment") << 1 << int(PorNumero) << QList<int>{} << QList<int>{1, 86, 95, 112};
    QTest::newRow("boiling: the line ends at 95")
        << 2 << int(PorNumero) << QList<int>{95, 96, 111, 112} << QList<int>{1, 85, 86, 94};
    QTest::newRow("melting by group: around 114 and the late actinides")
        << 3 << int(PorGrupo) << QList<int>{63, 64, 105, 112} << QList<int>{62, 65, 104};
}

void TestGraficas::tramos()
{
    QFETCH(int, propiedad);
    QFETCH(int, criterio);
    QFETCH(QList<int>, sinTramo);
    QFETCH(QList<int>, conTramo);
    calcular(propiedad, criterio);
    for (const int k : sinTramo)
        QVERIFY2(!TramoVisible(k), qPrintable(QString::number(k)));
    for (const int k : conTramo)
        QVERIFY2(TramoVisible(k), qPrintable(QString::number(k)));
}

void TestGraficas::dibujo_data()
{
    QTest::addColumn<int>("propiedad");
    QTest::addColumn<int>("filaAzul"); // -1: no blue line
    QTest::newRow("density") << 0 << -1;
    QTest::newRow("boiling, zero at 3710 twips") << 2 << 247;
    QTest::newRow("melting, zero at 3618 twips") << 3 << 241;
}

// The pictures by atomic number: grid, axes, the line, radon left out, and
// the blue zero line across the whole width when there are negatives.
void TestGraficas::dibujo()
{
    QFETCH(int, propiedad);
    QFETCH(int, filaAzul);
    calcular(propiedad, PorNumero);
    Pictures p;
    p.grafica.fill(Qt::red);
    p.escalas.fill(Qt::red);
    QVERIFY(p.dibujar(propiedad));

    const QRgb negro = qRgb(0, 0, 0), azul = qRgb(0, 0, 255), gris = qRgb(192, 192, 192);
    const int eje = Twips::APixeles(Grafica::NivelEje);
    QCOMPARE(p.grafica.pixel(200, eje), negro);
    QCOMPARE(p.grafica.pixel(Twips::APixeles(Grafica::Paso), 100), negro);
    QCOMPARE(p.grafica.pixel(200, Twips::APixeles(Grafica::NivelSuperior)), gris);
    QCOMPARE(p.grafica.pixel(200, 10), qRgb(255, 255, 255)); // cleared
    QCOMPARE(p.escalas.pixel(0, 100), qRgb(255, 255, 255));
    QCOMPARE(filasConColor(p.grafica, 2, azul), filaAzul < 0 ? 0 : 1);
    QCOMPARE(filasConColor(p.grafica, p.grafica.width() - 1, azul), filaAzul < 0 ? 0 : 1);
    if (filaAzul >= 0)
        QCOMPARE(p.grafica.pixel(2, filaAzul), azul);
    if (propiedad == 0) {
        // Between astatine (x = 323) and francium (x = 331) only the axis is black.
        for (int x = 325; x <= 329; ++x)
            QCOMPARE(filasConColor(p.grafica, x, negro), 1);
        QVERIFY(filasConColor(p.grafica, 300, negro) > 1);
    }
}

// A pause that asks to stop ends the operation at once, with false.
void TestGraficas::pausaDetiene()
{
    int leidos = 0, pausas = 0;
    const auto elemento = [&](int k) { return ++leidos, k; };
    QVERIFY(!CalcularValores(0, elemento, [&] { return ++pausas < 5; }));
    QCOMPARE(leidos, 5);
    QCOMPARE(pausas, 5);

    calcular(2, PorNumero);
    Pictures p;
    pausas = 0;
    QVERIFY(!p.dibujar(2, [&] { return ++pausas < 3; }));
    QCOMPARE(pausas, 3);
    QCOMPARE(filasConColor(p.grafica, 2, qRgb(0, 0, 255)), 0); // stopped before the zero line
}

void TestGraficas::posicion_data()
{
    QTest::addColumn<double>("x"); // twips
    QTest::addColumn<int>("k");
    QTest::newRow("left of the picture") << -200.0 << -1;
    QTest::newRow("0 twips") << 0.0 << 0;
    QTest::newRow("half of the first step, to even 0") << 28.5 << 0;
    QTest::newRow("just past it") << 28.6 << 1;
    QTest::newRow("on position 1") << 57.0 << 1;
    QTest::newRow("1.5 to even 2") << 85.5 << 2;
    QTest::newRow("2.5 to even 2") << 142.5 << 2;
    QTest::newRow("112.5 to even 112") << 6412.5 << 112;
    QTest::newRow("just below 113.5") << 6469.4 << 113;
    QTest::newRow("113.5 to even 114") << 6469.5 << 114;
    QTest::newRow("far right") << 100000.0 << 114;
}

void TestGraficas::posicion()
{
    QFETCH(double, x);
    QFETCH(int, k);
    QCOMPARE(PosicionEnGrafica(x), k);
}

void TestGraficas::informacion_data()
{
    QTest::addColumn<int>("propiedad");
    QTest::addColumn<int>("criterio");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("texto");
    QTest::newRow("k 0") << 0 << int(PorNumero) << 0 << "";
    QTest::newRow("k 1") << 0 << int(PorNumero) << 1 << "1 - Hidrógeno: 0,071";
    QTest::newRow("k 26 iron") << 0 << int(PorNumero) << 26 << "26 - Hierro: 7,86";
    QTest::newRow("k 2 by group is lithium") << 0 << int(PorGrupo) << 2 << "2 - Litio: 0,53";
    QTest::newRow("k 113 without boiling point") << 2 << int(PorNumero) << 113 << "113 - Ununquadio: --";
    QTest::newRow("k 113 weight") << 1 << int(PorNumero) << 113 << "113 - Ununquadio: 289";
    QTest::newRow("k 2 boiling, unlifted") << 2 << int(PorNumero) << 2 << "2 - Helio: -268,9";
    QTest::newRow("k 114") << 0 << int(PorNumero) << 114 << "";
}

void TestGraficas::informacion()
{
    QFETCH(int, propiedad);
    QFETCH(int, criterio);
    QFETCH(int, k);
    QFETCH(QString, texto);
    calcular(propiedad, criterio);
    QCOMPARE(TextoInformacion(k, nombreEn(criterio, k)), texto);
}

QTEST_MAIN(TestGraficas)
#include "tst_graficas.moc"
