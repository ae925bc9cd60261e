// The periodic table page drawn on a recording surface: the boxes and their
// fills, the filters as the table window's letter colours decide them, the
// symbols, headers, bracket, row names, title and both legend layouts, a
// language file's texts, the three yields and a second print asked for
// during them.

#include "catalogue/modIdentificador.h"
#include "language/ArchivoIdioma.h"
#include "language/Catalogo.h"
#include "language/modIdiomaEspañol.h"
#include "pages/ErrorImpresion.h"
#include "pages/PaginaTabla.h"
#include "pages/SuperficieGrabada.h"
#include "pages/SuperficiePintor.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using Trazo = SuperficieGrabada::Trazo;
using TipoTrazo = SuperficieGrabada::Tipo;

namespace {

constexpr ValorColor letraGasVentana = ValorRgb(0, 192, 0);

// The table window's letter colours: black solids, blue liquids, green gases, red synthetic.
ValorColor letraVentana(int numero)
{
    switch (BuscarEntrada(numero)->clase) {
    case Clase::Gaseoso:
        return letraGasVentana;
    case Clase::Liquido:
        return ValorAzul;
    case Clase::Sintetico:
        return ValorRojo;
    case Clase::Solido:
        break;
    }
    return ValorNegro;
}

// The letter colours as the table window hands them, from a colour per cell.
LetrasCeldas letras(const std::function<ValorColor(int)> &letra)
{
    LetrasCeldas l;
    l.fill(-2);
    for (int n = 1; n <= 114; ++n)
        if (n != 113)
            l[static_cast<std::size_t>(n)] = letra(n);
    return l;
}

const EntornoTabla entornoVentana{letras(letraVentana), {}};

// Atomic numbers in the order the page draws them.
QList<int> elementos()
{
    QList<int> n;
    for (int i = 1; i <= 114; ++i)
        if (i != 113)
            n.append(i);
    return n;
}

QList<Trazo> deTipo(const SuperficieGrabada &s, TipoTrazo tipo)
{
    QList<Trazo> r;
    for (const Trazo &t : s.Trazos())
        if (t.tipo == tipo)
            r.append(t);
    return r;
}

bool cerca(double a, double b)
{
    return qAbs(a - b) < 1e-6;
}

// The point a text is aligned on: its left edge, right edge or middle, at its vertical middle.
QPointF ancla(const Trazo &t, const QString &alineacion)
{
    double x = t.desde.x() + t.ancho / 2;
    if (alineacion == QLatin1String("izq"))
        x = t.desde.x();
    else if (alineacion == QLatin1String("der"))
        x = t.desde.x() + t.ancho;
    return {x, t.desde.y() + t.alto / 2};
}

// The text aligned on (x, y), or nullptr.
const Trazo *textoEn(const SuperficieGrabada &s, int x, int y, const QString &alineacion)
{
    for (const Trazo &t : s.Trazos()) {
        if (t.tipo != TipoTrazo::Texto)
            continue;
        const QPointF p = ancla(t, alineacion);
        if (cerca(p.x(), x) && cerca(p.y(), y))
            return &t;
    }
    return nullptr;
}

QString describir(const Trazo &t)
{
    return QStringLiteral("%1 %2 %3,%4 %5,%6 %7 %8 %9 %10%11 %12")
        .arg(int(t.tipo))
        .arg(t.texto)
        .arg(t.desde.x())
        .arg(t.desde.y())
        .arg(t.hasta.x())
        .arg(t.hasta.y())
        .arg(t.color)
        .arg(t.relleno ? t.colorRelleno : -2)
        .arg(t.fuente.nombre)
        .arg(t.fuente.puntos)
        .arg(t.fuente.negrita ? QStringLiteral("n") : QString())
        .arg(t.grosor);
}

QStringList describir(const SuperficieGrabada &s)
{
    QStringList r;
    for (const Trazo &t : s.Trazos())
        r.append(describir(t));
    return r;
}

} // namespace

class TestPaginaTabla : public QObject
{
    Q_OBJECT

private slots:
    void init() { CargarIdiomaInterno(); }

    void modeloDePagina();
    void casillas_data();
    void casillas();
    void filtros_data();
    void filtros();
    void simbolos_data();
    void simbolos();
    void textos_data();
    void textos();
    void lineas();
    void idioma_data();
    void idioma();
    void paginaEstirada();
    void ceder_data();
    void ceder();
    void segundaImpresionRechazada_data();
    void segundaImpresionRechazada();
    void errorLiberaLaImpresion();
};

void TestPaginaTabla::modeloDePagina()
{
    SuperficieGrabada s;
    QVERIFY(ImprimirTabla(s, 1, entornoVentana));
    const auto &t = s.Trazos();
    QCOMPARE(t.first().tipo, TipoTrazo::Orientacion);
    QCOMPARE(t.first().orientacion, Orientacion::Apaisada);
    QCOMPARE(s.Escala(), Unidad::Usuario);
    // The page neither ends nor drops the document: its caller does.
    QVERIFY(deTipo(s, TipoTrazo::Fin).isEmpty());
    QVERIFY(!ImprimiendoTabla());
}

void TestPaginaTabla::casillas_data()
{
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("numero"); // the element whose box stands there; 0: no box
    QTest::addColumn<ValorColor>("relleno");

    const ValorColor metal = 13631439, noMetal = 10473471, semimetal = 9502719, gasNoble = 16764831;
    QTest::newRow("hidrógeno, no metal") << 17 << 59 << 1 << noMetal;
    QTest::newRow("helio, gas noble") << 272 << 59 << 2 << gasNoble;
    QTest::newRow("boro, semimetal") << 197 << 72 << 5 << semimetal;
    QTest::newRow("hierro, metal") << 122 << 98 << 26 << metal;
    QTest::newRow("astato, no metal") << 257 << 124 << 85 << noMetal;
    QTest::newRow("lantano") << 62 << 165 << 57 << metal;
    QTest::newRow("lutecio") << 272 << 165 << 71 << metal;
    QTest::newRow("actinio, bajo el lantano") << 62 << 178 << 89 << metal;
    QTest::newRow("elemento 114") << 212 << 137 << 114 << metal;
    QTest::newRow("elemento 112") << 182 << 137 << 112 << metal;
    QTest::newRow("periodo 1, columna 2") << 32 << 59 << 0 << 0;
    QTest::newRow("periodo 6, columna 3") << 47 << 124 << 0 << 0;
    QTest::newRow("periodo 7, columna 3") << 47 << 137 << 0 << 0;
    QTest::newRow("periodo 7, columna 13") << 197 << 137 << 0 << 0;
    QTest::newRow("periodo 7, columna 15") << 227 << 137 << 0 << 0;
    QTest::newRow("periodo 7, columna 18") << 272 << 137 << 0 << 0;
    QTest::newRow("lantánidos, columna 3") << 47 << 165 << 0 << 0;
}

void TestPaginaTabla::casillas()
{
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, numero);
    QFETCH(ValorColor, relleno);

    SuperficieGrabada s;
    ImprimirTabla(s, 1, entornoVentana);
    const QList<Trazo> cajas = deTipo(s, TipoTrazo::Caja);
    QCOMPARE(cajas.size(), 113);
    QList<int> aqui;
    for (qsizetype i = 0; i < cajas.size(); ++i)
        if (cajas[i].desde == QPointF(x1, y1))
            aqui.append(elementos()[i]);
    if (numero == 0) {
        QVERIFY(aqui.isEmpty());
        return;
    }
    QCOMPARE(aqui, QList<int>{numero});
    const Trazo &caja = cajas[elementos().indexOf(numero)];
    QCOMPARE(caja.hasta, QPointF(x1 + 15, y1 + 13));
    QVERIFY(caja.relleno);
    QCOMPARE(caja.colorRelleno, relleno);
    QCOMPARE(caja.color, ValorNegro);
}

void TestPaginaTabla::filtros_data()
{
    QTest::addColumn<int>("filtro");
    QTest::addColumn<QList<int>>("pasan"); // empty: all
    QTest::addColumn<QString>("colorFiltro");
    QTest::addColumn<QString>("subtitulo");

    const QList<int> gases{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
    QTest::newRow("1 todos") << 1 << QList<int>() << ""
                             << "";
    QTest::newRow("0 como todos") << 0 << QList<int>() << ""
                                  << "";
    QTest::newRow("7 como todos") << 7 << QList<int>() << ""
                                  << "";
    QTest::newRow("255 como todos") << 255 << QList<int>() << ""
                                    << "";
    QTest::newRow("3 líquidos") << 3 << QList<int>{31, 35, 55, 80, 87} << "16711680"
                                << "Líquidos";
    QTest::newRow("4 gases") << 4 << gases << "49152"
                             << "Gases";
    QTest::newRow("6 vacía") << 6 << QList<int>{0} << "-1"
                             << "Vacía";
}

void TestPaginaTabla::filtros()
{
    QFETCH(int, filtro);
    QFETCH(QList<int>, pasan);
    QFETCH(QString, colorFiltro);
    QFETCH(QString, subtitulo);

    SuperficieGrabada s;
    ImprimirTabla(s, std::uint8_t(filtro), entornoVentana);
    QCOMPARE(ColorFiltro, colorFiltro);
    QCOMPARE(FiltroActual, std::uint8_t(filtro));
    QCOMPARE(ElementoEnCurso, std::uint8_t(115));

    const QList<Trazo> cajas = deTipo(s, TipoTrazo::Caja);
    const QList<Trazo> textos = deTipo(s, TipoTrazo::Texto);
    QCOMPARE(cajas.size(), 113);
    for (qsizetype i = 0; i < cajas.size(); ++i) {
        const int n = elementos()[i];
        const bool pasa = pasan.isEmpty() || pasan.contains(n);
        const QByteArray donde = QByteArray::number(n);
        QVERIFY2((cajas[i].colorRelleno != ValorBlanco) == pasa, donde);
        // Outlines stay, so the page shows the whole grid.
        QCOMPARE(cajas[i].color, ValorNegro);
        // Symbols come first, in the same order.
        QCOMPARE(textos[i].texto, QString::fromUtf8(BuscarEntrada(n)->simbolo));
        QVERIFY2((textos[i].color != ValorBlanco) == pasa, donde);
    }

    const Trazo *sub = textoEn(s, 148, 35, QStringLiteral("cen"));
    QCOMPARE(sub ? sub->texto : QString(), subtitulo);
    if (sub) {
        QCOMPARE(sub->fuente, (FuenteSuperficie{QStringLiteral("Times New Roman"), 24, true, true}));
        QCOMPARE(sub->color, ValorNegro);
    }
    // Symbols, periods, numbers, names, row names, title; then the legends.
    QCOMPARE(textos.size(), subtitulo.isEmpty() ? 113 + 18 + 34 + 3 + 18 : 113 + 18 + 34 + 3 + 9 + 1);
}

// A cell whose letter colour the window shows decides the page, not the catalogue.
void TestPaginaTabla::simbolos_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("filtro");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("simbolo");
    QTest::addColumn<ValorColor>("color");

    QTest::newRow("hidrógeno, gas") << 1 << 1 << 24 << 66 << "H" << ValorColor(32512);
    QTest::newRow("bromo, líquido") << 35 << 1 << 264 << 105 << "Br" << ValorColor(16711680);
    QTest::newRow("hierro, sólido") << 26 << 1 << 129 << 105 << "Fe" << ValorNegro;
    QTest::newRow("prometio, sintético") << 61 << 1 << 129 << 172 << "Pm" << ValorColor(255);
    QTest::newRow("laurencio") << 103 << 1 << 279 << 185 << "Lw" << ValorColor(255);
    QTest::newRow("elemento 114") << 114 << 1 << 219 << 144 << "Uuq" << ValorColor(255);
    QTest::newRow("oxígeno con gases") << 8 << 4 << 249 << 79 << "O" << ValorColor(32512);
    QTest::newRow("hierro oculto por gases") << 26 << 4 << 129 << 105 << "Fe" << ValorBlanco;
    QTest::newRow("hierro verde en la ventana") << 26 << 4 << 129 << 105 << "Fe" << ValorNegro;
}

void TestPaginaTabla::simbolos()
{
    QFETCH(int, numero);
    QFETCH(int, filtro);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, simbolo);
    QFETCH(ValorColor, color);

    // In the last row the window shows iron's cell in the gases' letter colour.
    const bool hierroVerde = QByteArray(QTest::currentDataTag()).contains("verde");
    const EntornoTabla entorno{
        letras([hierroVerde](int n) { return hierroVerde && n == 26 ? letraGasVentana : letraVentana(n); }), {}};
    SuperficieGrabada s;
    ImprimirTabla(s, std::uint8_t(filtro), entorno);
    const Trazo t = deTipo(s, TipoTrazo::Texto)[elementos().indexOf(numero)];
    QCOMPARE(t.texto, simbolo);
    QCOMPARE(ancla(t, QStringLiteral("cen")), QPointF(x, y));
    QCOMPARE(t.color, color);
    QCOMPARE(t.fuente, (FuenteSuperficie{QStringLiteral("Times New Roman"), 14, true, true}));
    const Trazo caja = deTipo(s, TipoTrazo::Caja)[elementos().indexOf(numero)];
    QCOMPARE(caja.colorRelleno == ValorBlanco, color == ValorBlanco);
}

void TestPaginaTabla::textos_data()
{
    QTest::addColumn<int>("filtro");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("alineacion");
    QTest::addColumn<QString>("texto"); // empty: no text there
    QTest::addColumn<FuenteSuperficie>("fuente");
    QTest::addColumn<ValorColor>("color");

    const QString cen = QStringLiteral("cen"), izq = QStringLiteral("izq"), der = QStringLiteral("der");
    const QString arial = QStringLiteral("Arial"), times = QStringLiteral("Times New Roman");
    const FuenteSuperficie periodo{arial, 14, true, true}, grupo{arial, 12, true, true};
    const FuenteSuperficie fila{arial, 14, false, true}, titulo{times, 24, false, true};
    const FuenteSuperficie cabecera{arial, 11, true, true}, palabra{arial, 10, true, true};
    const FuenteSuperficie ninguna;

    QTest::newRow("periodo 1 a la izquierda") << 1 << 14 << 66 << cen << "1" << periodo << ValorNegro;
    QTest::newRow("periodo 7 a la izquierda") << 1 << 14 << 144 << cen << "7" << periodo << ValorNegro;
    QTest::newRow("lantánidos 6 a la izquierda") << 1 << 54 << 172 << cen << "6" << periodo << ValorNegro;
    QTest::newRow("actínidos 7 a la derecha") << 1 << 290 << 185 << cen << "7" << periodo << ValorNegro;
    QTest::newRow("periodo 4 a la derecha") << 6 << 290 << 105 << cen << "4" << periodo << ValorNegro;
    QTest::newRow("grupo 1") << 1 << 25 << 56 << cen << "1" << grupo << ValorNegro;
    QTest::newRow("grupo 2") << 1 << 40 << 69 << cen << "2" << grupo << ValorNegro;
    QTest::newRow("grupo 10") << 1 << 160 << 95 << cen << "10" << grupo << ValorNegro;
    QTest::newRow("grupo 13") << 1 << 205 << 69 << cen << "13" << grupo << ValorNegro;
    QTest::newRow("grupo 18") << 4 << 280 << 56 << cen << "18" << grupo << ValorNegro;
    QTest::newRow("IA") << 1 << 25 << 51 << cen << "IA" << grupo << ValorNegro;
    QTest::newRow("IIIB") << 1 << 55 << 90 << cen << "IIIB" << grupo << ValorNegro;
    QTest::newRow("VIIIB sobre el grupo 9") << 1 << 145 << 90 << cen << "VIIIB" << grupo << ValorNegro;
    QTest::newRow("nada sobre el grupo 8") << 1 << 130 << 90 << cen << "" << ninguna << ValorNegro;
    QTest::newRow("VIIA") << 1 << 265 << 64 << cen << "VIIA" << grupo << ValorNegro;
    QTest::newRow("VIIIA") << 1 << 280 << 51 << cen << "VIIIA" << grupo << ValorNegro;
    QTest::newRow("Lantánidos") << 1 << 49 << 172 << der << "Lantánidos" << fila << ValorNegro;
    QTest::newRow("Actínidos") << 6 << 49 << 185 << der << "Actínidos" << fila << ValorNegro;
    QTest::newRow("título") << 1 << 148 << 25 << cen << "TABLA PERIÓDICA DE LOS ELEMENTOS" << titulo << ValorNegro;
    QTest::newRow("título con filtro") << 4 << 148 << 25 << cen << "TABLA PERIÓDICA DE LOS ELEMENTOS" << titulo
                                       << ValorNegro;

    QTest::newRow("sin filtro: letra") << 1 << 75 << 50 << izq << "COLOR DE LA LETRA" << cabecera << ValorNegro;
    QTest::newRow("sin filtro: fondo") << 1 << 130 << 50 << izq << "COLOR DEL FONDO" << cabecera << ValorNegro;
    QTest::newRow("sin filtro: Negro") << 1 << 80 << 55 << izq << "Negro" << palabra << ValorNegro;
    QTest::newRow("sin filtro: Azul") << 1 << 80 << 59 << izq << "Azul" << palabra << ValorColor(16711680);
    QTest::newRow("sin filtro: Verde") << 1 << 80 << 63 << izq << "Verde" << palabra << ValorColor(32512);
    QTest::newRow("sin filtro: Rojo") << 1 << 80 << 67 << izq << "Rojo" << palabra << ValorColor(255);
    QTest::newRow("sin filtro: Sólidos") << 1 << 100 << 55 << izq << "Sólidos" << palabra << ValorNegro;
    QTest::newRow("sin filtro: Gases") << 1 << 100 << 63 << izq << "Gases" << palabra << ValorColor(32512);
    QTest::newRow("sin filtro: Sintéticos") << 1 << 100 << 67 << izq << "Sintéticos" << palabra << ValorColor(255);
    QTest::newRow("sin filtro: fondo Verde") << 1 << 135 << 55 << izq << "Verde" << palabra << ValorColor(13631439);
    QTest::newRow("sin filtro: Marrón") << 1 << 135 << 59 << izq << "Marrón" << palabra << ValorColor(10473471);
    QTest::newRow("sin filtro: Amarillo") << 1 << 135 << 63 << izq << "Amarillo" << palabra << ValorColor(9502719);
    QTest::newRow("sin filtro: fondo Azul") << 1 << 135 << 67 << izq << "Azul" << palabra << ValorColor(16764831);
    QTest::newRow("sin filtro: Metal") << 1 << 155 << 55 << izq << "Metal" << palabra << ValorColor(13631439);
    QTest::newRow("sin filtro: No metal") << 1 << 155 << 59 << izq << "No metal" << palabra << ValorColor(10473471);
    QTest::newRow("sin filtro: Semimetal") << 1 << 155 << 63 << izq << "Semimetal" << palabra << ValorColor(9502719);
    QTest::newRow("sin filtro: Gas noble") << 1 << 155 << 67 << izq << "Gas noble" << palabra << ValorColor(16764831);
    QTest::newRow("sin filtro: sin fondo desplazado") << 1 << 92 << 50 << izq << "" << ninguna << ValorNegro;

    QTest::newRow("gases: fondo") << 4 << 92 << 50 << izq << "COLOR DEL FONDO" << cabecera << ValorNegro;
    QTest::newRow("gases: Verde") << 4 << 97 << 55 << izq << "Verde" << palabra << ValorColor(13631439);
    QTest::newRow("gases: Marrón") << 4 << 97 << 59 << izq << "Marrón" << palabra << ValorColor(10473471);
    QTest::newRow("gases: Amarillo") << 4 << 97 << 63 << izq << "Amarillo" << palabra << ValorColor(9502719);
    QTest::newRow("gases: Azul") << 4 << 97 << 67 << izq << "Azul" << palabra << ValorColor(16764831);
    QTest::newRow("gases: Metal") << 4 << 117 << 55 << izq << "Metal" << palabra << ValorColor(13631439);
    QTest::newRow("gases: Gas noble") << 4 << 117 << 67 << izq << "Gas noble" << palabra << ValorColor(16764831);
    QTest::newRow("gases: sin leyenda de letra") << 4 << 75 << 50 << izq << "" << ninguna << ValorNegro;
    QTest::newRow("gases: sin Negro") << 4 << 80 << 55 << izq << "" << ninguna << ValorNegro;
    QTest::newRow("gases: sin fondo a la derecha") << 4 << 130 << 50 << izq << "" << ninguna << ValorNegro;
    QTest::newRow("sólidos: subtítulo") << 2 << 148 << 35 << cen << "Sólidos" << FuenteSuperficie{times, 24, true, true}
                                        << ValorNegro;
}

void TestPaginaTabla::textos()
{
    QFETCH(int, filtro);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, alineacion);
    QFETCH(QString, texto);
    QFETCH(FuenteSuperficie, fuente);
    QFETCH(ValorColor, color);

    SuperficieGrabada s;
    ImprimirTabla(s, std::uint8_t(filtro), entornoVentana);
    const Trazo *t = textoEn(s, x, y, alineacion);
    if (texto.isEmpty()) {
        QVERIFY2(!t || t->texto.isEmpty(), qPrintable(t ? t->texto : QString()));
        return;
    }
    QVERIFY(t);
    QCOMPARE(t->texto, texto);
    QCOMPARE(t->fuente, fuente);
    QCOMPARE(t->color, color);
}

void TestPaginaTabla::lineas()
{
    SuperficieGrabada s;
    ImprimirTabla(s, 1, entornoVentana);
    const QList<Trazo> l = deTipo(s, TipoTrazo::Linea);
    const QList<QLineF> esperadas{{47, 130, 62, 172}, {47, 143, 62, 185}, {129, 93, 129, 90},
                                  {129, 90, 139, 90}, {159, 93, 159, 90}, {159, 90, 149, 90}};
    QCOMPARE(l.size(), esperadas.size());
    for (qsizetype i = 0; i < l.size(); ++i) {
        QCOMPARE(QLineF(l[i].desde, l[i].hasta), esperadas[i]);
        QCOMPARE(l[i].color, ValorNegro);
        // The connectors in the thinnest line, the bracket 2 device pixels wide.
        QCOMPARE(l[i].grosor, i < 2 ? 1 : 2);
    }
}

void TestPaginaTabla::idioma_data()
{
    QTest::addColumn<int>("filtro");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("alineacion");
    QTest::addColumn<QString>("texto");

    const QString cen = QStringLiteral("cen"), izq = QStringLiteral("izq"), der = QStringLiteral("der");
    QTest::newRow("fila de lantánidos") << 1 << 49 << 172 << der << "Lanthanides";
    QTest::newRow("fila de actínidos") << 1 << 49 << 185 << der << "Actinides";
    QTest::newRow("título") << 1 << 148 << 25 << cen << "PERIODIC TABLE OF THE ELEMENTS";
    QTest::newRow("leyenda de letra") << 1 << 75 << 50 << izq << "TEXT COLOUR";
    QTest::newRow("palabra de la leyenda") << 1 << 100 << 59 << izq << "Liquids";
    QTest::newRow("palabra del fondo") << 1 << 155 << 67 << izq << "Noble gas";
    QTest::newRow("subtítulo") << 6 << 148 << 35 << cen << "Empty";
    QTest::newRow("texto vacío no se imprime") << 1 << 135 << 59 << izq << "";
    QTest::newRow("vecino de arriba en su sitio") << 1 << 135 << 55 << izq << "Green";
    QTest::newRow("vecino de abajo en su sitio") << 1 << 135 << 63 << izq << "Yellow";
    QTest::newRow("vacío con filtro") << 4 << 97 << 59 << izq << "";
    QTest::newRow("vecino con filtro") << 4 << 97 << 63 << izq << "Yellow";
    QTest::newRow("símbolo") << 1 << 24 << 66 << cen << "H";
    QTest::newRow("periodo") << 1 << 290 << 144 << cen << "7";
    QTest::newRow("número de grupo") << 1 << 175 << 95 << cen << "11";
    QTest::newRow("nombre de grupo") << 1 << 145 << 90 << cen << "VIIIB";
}

void TestPaginaTabla::idioma()
{
    QFETCH(int, filtro);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, alineacion);
    QFETCH(QString, texto);

    // A language file without text 178: the non-metal word of the legend is empty.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("ZXPrueba.lng"));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[STRINGS]\r\n58=Empty\r\n55=Liquids\r\n62=Green\r\n65=Yellow\r\n70=Lanthanides\r\n71=Actinides\r\n"
            "109=Noble gas\r\n175=PERIODIC TABLE OF THE ELEMENTS\r\n176=TEXT COLOUR\r\n");
    f.close();
    LeerIdioma(ruta);

    SuperficieGrabada s;
    ImprimirTabla(s, std::uint8_t(filtro), entornoVentana);
    const Trazo *t = textoEn(s, x, y, alineacion);
    QVERIFY(t);
    QCOMPARE(t->texto, texto);
}

// On paper whose printable area is not in the proportion 297:210 the boxes
// stretch to fill it.
void TestPaginaTabla::paginaEstirada()
{
    SuperficieImagen lienzo(QSize(891, 420)); // 3 pixels a unit across, 2 down
    ImprimirTabla(lienzo, 1, entornoVentana);
    const QImage imagen = lienzo.Imagen();
    auto pixel = [&](double x, double y) { return imagen.pixel(qRound(x * 3), qRound(y * 2)); };
    // Inside hydrogen's box, clear of its symbol; lanthanum's; an empty place.
    QCOMPARE(pixel(18, 60), qRgb(255, 207, 159));
    QCOMPARE(pixel(63, 166), qRgb(207, 255, 207));
    QCOMPARE(pixel(55, 127), qRgb(255, 255, 255));
    // The outline of helium's box on its left edge.
    QCOMPARE(pixel(272, 65), qRgb(0, 0, 0));
}

void TestPaginaTabla::ceder_data()
{
    QTest::addColumn<int>("vez");
    QTest::addColumn<int>("cajas");
    QTest::addColumn<int>("lineas");
    QTest::addColumn<int>("textos");

    QTest::newRow("antes de las casillas") << 0 << 0 << 0 << 0;
    QTest::newRow("tras las casillas") << 1 << 113 << 2 << 0;
    QTest::newRow("tras los textos") << 2 << 113 << 6 << 186;
}

// The page lets pending events run three times: what stands on it each time.
void TestPaginaTabla::ceder()
{
    QFETCH(int, vez);
    QFETCH(int, cajas);
    QFETCH(int, lineas);
    QFETCH(int, textos);

    SuperficieGrabada s;
    QList<std::array<qsizetype, 3>> vistos;
    const EntornoTabla entorno{letras(letraVentana), [&] {
                                   vistos.append({deTipo(s, TipoTrazo::Caja).size(), deTipo(s, TipoTrazo::Linea).size(),
                                                  deTipo(s, TipoTrazo::Texto).size()});
                                   QVERIFY(ImprimiendoTabla());
                               }};
    ImprimirTabla(s, 1, entorno);
    QCOMPARE(vistos.size(), 3);
    QCOMPARE(vistos[vez], (std::array<qsizetype, 3>{cajas, lineas, textos}));
}

void TestPaginaTabla::segundaImpresionRechazada_data()
{
    QTest::addColumn<int>("vez");
    QTest::newRow("antes de las casillas") << 0;
    QTest::newRow("tras las casillas") << 1;
    QTest::newRow("tras los textos") << 2;
}

// A second table print asked for during a yield draws nothing, and the
// running one ends as if it had not been asked.
void TestPaginaTabla::segundaImpresionRechazada()
{
    QFETCH(int, vez);
    SuperficieGrabada referencia;
    ImprimirTabla(referencia, 4, entornoVentana);

    SuperficieGrabada s, otra;
    int cedidas = 0;
    bool dibujo = true;
    const EntornoTabla entorno{letras(letraVentana), [&] {
                                   if (cedidas++ == vez)
                                       dibujo = ImprimirTabla(otra, 6, entornoVentana);
                               }};
    QVERIFY(ImprimirTabla(s, 4, entorno));
    QVERIFY(!dibujo);
    QVERIFY(otra.Trazos().isEmpty());
    QCOMPARE(describir(s), describir(referencia));
    QCOMPARE(ColorFiltro, QStringLiteral("49152"));
    QCOMPARE(FiltroActual, std::uint8_t(4));
}

// An error in the middle of a page ends it; the next print runs.
void TestPaginaTabla::errorLiberaLaImpresion()
{
    SuperficieGrabada s;
    const EntornoTabla falla{letras(letraVentana), [] { throw ErrorImpresion::Impresora(); }};
    QVERIFY_THROWS_EXCEPTION(ErrorImpresion, ImprimirTabla(s, 1, falla));
    QVERIFY(!ImprimiendoTabla());
    SuperficieGrabada otra;
    QVERIFY(ImprimirTabla(otra, 1, entornoVentana));
    QCOMPARE(deTipo(otra, TipoTrazo::Caja).size(), 113);
}

QTEST_MAIN(TestPaginaTabla)
#include "tst_paginaTabla.moc"
