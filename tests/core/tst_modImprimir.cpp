// The printed pages drawn on the recording surface: the margins, the data
// sheet's ruling, captions and values, and the graph page; plus the state and
// kind texts and the one-line density the print window shows.

#include "language/Catalogo.h"
#include "language/modIdiomaEspañol.h"
#include "pages/ErrorImpresion.h"
#include "pages/SuperficieGrabada.h"
#include "pages/modImprimir.h"

#include <QGuiApplication>
#include <QTest>

using Trazo = SuperficieGrabada::Trazo;
using Tipo = SuperficieGrabada::Tipo;

class tst_modImprimir : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CargarIdiomaInterno(); }

    void margen_data();
    void margen();
    void margenMaloNoDibujaNada_data();
    void margenMaloNoDibujaNada();
    void hojaDentroDelPapel_data();
    void hojaDentroDelPapel();
    void regladoDeLaHoja();
    void textosDeLaHoja_data();
    void textosDeLaHoja();
    void margenesMuevenLaHoja();
    void estadoYTipo_data();
    void estadoYTipo();
    void densidadEnUnaLinea_data();
    void densidadEnUnaLinea();
    void paginaGrafica_data();
    void paginaGrafica();
    void graficaASuTamano();
    void tituloEnMayusculas();

private:
    static HojaDatos hidrogeno();
    static PaginaGrafica densidad();
};

HojaDatos tst_modImprimir::hidrogeno()
{
    HojaDatos h;
    h.nombre = QStringLiteral("Hidrógeno");
    h.simbolo = QStringLiteral("H");
    h.numero = QStringLiteral("1");
    h.valencia = QStringLiteral("1");
    h.peso = QStringLiteral("1,0079 u");
    h.densidad = QStringLiteral("0,071 g/cm^3");
    h.estructura = QStringLiteral("1s1");
    h.propiedades = QStringLiteral("No metal");
    h.ebullicion = QStringLiteral("-252,7 ºC");
    h.fusion = QStringLiteral("-259,9 ºC");
    h.estado = QStringLiteral("Gaseoso");
    h.resaltado = ValorRgb(48, 140, 198);
    return h;
}

PaginaGrafica tst_modImprimir::densidad()
{
    PaginaGrafica p;
    p.titulo = QStringLiteral("Densidad");
    p.grafica = QImage(433, 271, QImage::Format_RGB32);
    p.grafica.fill(Qt::white);
    p.escala = {QStringLiteral("0"),    QStringLiteral("4,5"), QStringLiteral("9"),
                QStringLiteral("13,5"), QStringLiteral("18"),  QStringLiteral("22,6")};
    p.unidad = QStringLiteral(" g/cm^3");
    p.minimo = QStringLiteral("Mínimo: Hidrógeno-> 0,071");
    p.maximo = QStringLiteral("Máximo: Osmio-> 22,6");
    return p;
}

void tst_modImprimir::margen_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<bool>("superior");
    QTest::addColumn<int>("milimetros");
    QTest::addColumn<int>("error"); // 0: none

    const QString es = QStringLiteral("es_ES");
    const QString c = QStringLiteral("C");
    QTest::newRow("2 cm") << "2" << es << true << 20 << 0;
    QTest::newRow("2,5 rounds to the even 2") << "2,5" << es << true << 20 << 0;
    QTest::newRow("3,5 rounds to the even 4") << "3,5" << es << false << 40 << 0;
    QTest::newRow("2,6 to 3") << "2,6" << es << true << 30 << 0;
    QTest::newRow("-2,5 to -2") << "-2,5" << es << true << -20 << 0;
    QTest::newRow("blanks around") << " 1 " << es << true << 10 << 0;
    QTest::newRow("point separator") << "2.5" << c << false << 20 << 0;
    QTest::newRow("comma where the point is the separator") << "2,5" << c << false << 20 << 0;
    QTest::newRow("point where the comma is the separator") << "2.5" << es << true << 20 << 0;
    QTest::newRow("3.5 in Spanish to 4") << "3.5" << es << true << 40 << 0;
    QTest::newRow("English: comma") << "2,6" << QStringLiteral("en_US") << true << 30 << 0;
    QTest::newRow("a point is never a group separator") << "1.234" << es << true << 10 << 0;
    QTest::newRow("a comma is never a group separator") << "1,234" << c << true << 10 << 0;
    QTest::newRow("grouped, Spanish way") << "1.234,5" << es << true << 0 << 13;
    QTest::newRow("grouped, English way") << "1,234.5" << QStringLiteral("en_US") << true << 0 << 13;
    QTest::newRow("two points") << "1.2.3" << c << true << 0 << 13;
    QTest::newRow("two commas") << "1,2,3" << es << true << 0 << 13;
    QTest::newRow("the locale's own digits") << QString::fromUtf8("٢٫٥") << QStringLiteral("ar_EG") << true << 20 << 0;
    QTest::newRow("letters") << "abc" << es << true << 0 << 13;
    QTest::newRow("empty") << "" << es << false << 0 << 13;
    QTest::newRow("a number then letters") << "2cm" << es << true << 0 << 13;
    QTest::newRow("9999 overflows") << "9999" << es << true << 0 << 6;
    QTest::newRow("top 3267 still fits") << "3267" << es << true << 32670 << 0;
    QTest::newRow("top 3268 overflows") << "3268" << es << true << 0 << 6;
    QTest::newRow("side 3260 still fits") << "3260" << es << false << 32600 << 0;
    QTest::newRow("side 3261 overflows") << "3261" << es << false << 0 << 6;
    QTest::newRow("-3276 fits") << "-3276" << es << false << -32760 << 0;
    QTest::newRow("-3277 overflows") << "-3277" << es << true << 0 << 6;
    QTest::newRow("huge") << "1e300" << c << true << 0 << 6;
}

void tst_modImprimir::margen()
{
    QFETCH(QString, texto);
    QFETCH(QString, idioma);
    QFETCH(bool, superior);
    QFETCH(int, milimetros);
    QFETCH(int, error);
    const Margen m = superior ? Margen::Superior : Margen::Lateral;
    try {
        QCOMPARE(int(MargenEnMilimetros(texto, m, QLocale(idioma))), milimetros);
        QCOMPARE(error, 0);
    } catch (const ErrorImpresion &e) {
        QCOMPARE(e.numero, error);
    }
}

void tst_modImprimir::margenMaloNoDibujaNada_data()
{
    QTest::addColumn<QString>("superior");
    QTest::addColumn<QString>("lateral");
    QTest::addColumn<int>("error");
    QTest::newRow("top letters") << "abc"
                                 << "2" << 13;
    QTest::newRow("side empty") << "2"
                                << "" << 13;
    QTest::newRow("top overflow") << "9999"
                                  << "2" << 6;
    QTest::newRow("side overflow") << "2"
                                   << "3261" << 6;
}

// A bad margin, top or side, is found before the page model is set.
void tst_modImprimir::margenMaloNoDibujaNada()
{
    QFETCH(QString, superior);
    QFETCH(QString, lateral);
    QFETCH(int, error);
    HojaDatos h = hidrogeno();
    h.margenSuperior = superior;
    h.margenLateral = lateral;
    SuperficieGrabada s;
    try {
        ImprimirDatos(s, h);
        QFAIL("no error");
    } catch (const ErrorImpresion &e) {
        QCOMPARE(e.numero, error);
    }
    QVERIFY(s.Trazos().isEmpty());
}

void tst_modImprimir::hojaDentroDelPapel_data()
{
    QTest::addColumn<QSizeF>("hoja");        // mm, upright
    QTest::addColumn<QMarginsF>("margenes"); // the paper's unprintable edges
    QTest::addColumn<QString>("superior");
    QTest::addColumn<QString>("lateral");
    QTest::addColumn<bool>("cabe");

    const QSizeF a4(210, 297);
    const QSizeF carta(215.9, 279.4);
    const QMarginsF carta12(6.35, 12.7, 6.35, 12.7);
    QTest::newRow("A4, to the bottom edge") << a4 << QMarginsF() << "20"
                                            << "5" << true;
    QTest::newRow("A4, 1 cm lower") << a4 << QMarginsF() << "21"
                                    << "2" << false;
    QTest::newRow("A4, 1 cm further right") << a4 << QMarginsF() << "2"
                                            << "6" << false;
    QTest::newRow("A4, at the corner") << a4 << QMarginsF() << "0"
                                       << "0" << true;
    QTest::newRow("A4, a negative top") << a4 << QMarginsF() << "-1"
                                        << "2" << false;
    QTest::newRow("A4, 99 cm down") << a4 << QMarginsF() << "99"
                                    << "2" << false;
    QTest::newRow("Letter's printable area, to its edges") << carta << carta12 << "16"
                                                           << "4" << true;
    QTest::newRow("Letter's printable area, 1 cm lower") << carta << carta12 << "17"
                                                         << "4" << false;
    QTest::newRow("Letter's printable area, 1 cm further right") << carta << carta12 << "16"
                                                                 << "5" << false;
}

// A sheet that would stand beyond the printable area, on any side, is not
// drawn: the page model is set, then the error, before anything is drawn.
void tst_modImprimir::hojaDentroDelPapel()
{
    QFETCH(QSizeF, hoja);
    QFETCH(QMarginsF, margenes);
    QFETCH(QString, superior);
    QFETCH(QString, lateral);
    QFETCH(bool, cabe);
    HojaDatos h = hidrogeno();
    h.margenSuperior = superior;
    h.margenLateral = lateral;
    SuperficieGrabada s(Papel{hoja, margenes, Orientacion::Vertical});
    try {
        ImprimirDatos(s, h);
        QVERIFY(cabe);
        QCOMPARE(s.Trazos().size(), 1 + 25 + 11 + 11);
    } catch (const ErrorImpresion &e) {
        QVERIFY(!cabe);
        QCOMPARE(e.numero, 1003);
        QCOMPARE(s.Trazos().size(), 1);
        QCOMPARE(s.Trazos()[0].tipo, SuperficieGrabada::Tipo::Orientacion);
    }
}

// One connected path of 25 black hairlines from the sheet's corner, drawn
// right after the portrait page model and before any text.
void tst_modImprimir::regladoDeLaHoja()
{
    SuperficieGrabada s;
    ImprimirDatos(s, hidrogeno());
    const QList<QPointF> puntos = {
        {20, 20},  {20, 110}, {180, 110}, {180, 35}, {90, 35},  {90, 20},   {20, 20},  {20, 35},  {180, 35},
        {180, 50}, {20, 50},  {20, 65},   {180, 65}, {180, 80}, {20, 80},   {20, 95},  {180, 95}, {180, 110},
        {55, 110}, {55, 20},  {90, 20},   {90, 35},  {130, 35}, {130, 110}, {90, 110}, {90, 20},
    };
    const QList<Trazo> &t = s.Trazos();
    QCOMPARE(t.size(), 1 + 25 + 22);
    QCOMPARE(t[0].tipo, Tipo::Orientacion);
    QCOMPARE(t[0].orientacion, Orientacion::Vertical);
    for (int i = 0; i < 25; ++i) {
        const Trazo &l = t[1 + i];
        QCOMPARE(l.tipo, Tipo::Linea);
        QCOMPARE(l.desde, puntos[i]);
        QCOMPARE(l.hasta, puntos[i + 1]);
        QCOMPARE(l.color, ValorNegro);
        QCOMPARE(l.grosor, 1);
    }
}

void tst_modImprimir::textosDeLaHoja_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QPointF>("punto");
    QTest::addColumn<int>("color");
    QTest::addColumn<bool>("negrita");
    QTest::addColumn<double>("puntos");

    auto fila = [](const char *etiqueta, const char *texto, QPointF p, int color, bool negrita, double puntos) {
        QTest::newRow(etiqueta) << QString::fromUtf8(texto) << p << color << negrita << puntos;
    };
    const int negro = ValorNegro;
    fila("caption name", "Nombre", {23, 25}, negro, false, 10);
    fila("caption symbol", "Símbolo", {23, 40}, negro, false, 10);
    fila("caption number", "Nº atómico", {23, 55}, negro, false, 10);
    fila("caption state", "Estado", {23, 70}, negro, false, 10);
    fila("caption kind", "Propiedades", {23, 85}, negro, false, 10);
    fila("caption weight", "Masa atómica", {23, 100}, negro, false, 10);
    fila("caption boiling", "P. de ebullición", {93, 40}, negro, false, 10);
    fila("caption melting", "P. de fusión", {93, 55}, negro, false, 10);
    fila("caption density", "Densidad", {93, 70}, negro, false, 10);
    fila("caption valence", "Valencia", {93, 85}, negro, false, 10);
    fila("caption structure at 71, not 73", "Estructura electrónica", {91, 100}, negro, false, 10);
    fila("name in the highlight colour", "Hidrógeno", {60, 25}, ValorRgb(48, 140, 198), true, 12);
    fila("symbol", "H", {60, 40}, ValorRgb(0, 128, 0), true, 12);
    fila("number", "1", {60, 55}, negro, true, 12);
    fila("valence", "1 ", {135, 85}, negro, true, 12);
    fila("weight", "1,0079 u", {60, 100}, ValorRgb(192, 0, 0), false, 12);
    fila("density", "0,071 g/cm^3", {135, 70}, ValorRgb(255, 0, 255), false, 12);
    fila("structure at 115", "1s1", {135, 100}, ValorRgb(0, 128, 0), false, 12);
    fila("kind", "No metal", {60, 85}, negro, false, 12);
    fila("boiling", "-252,7 ºC", {135, 40}, negro, false, 12);
    fila("melting", "-259,9 ºC", {135, 55}, negro, false, 12);
    fila("state", "Gaseoso", {60, 70}, negro, false, 12);
}

// The sheet at margins 2 and 2: each text at its point, in its colour, weight
// and size, in the one face.
void tst_modImprimir::textosDeLaHoja()
{
    QFETCH(QString, texto);
    QFETCH(QPointF, punto);
    QFETCH(int, color);
    QFETCH(bool, negrita);
    QFETCH(double, puntos);
    HojaDatos h = hidrogeno();
    h.valencia = QStringLiteral("1 "); // apart from the number's "1"
    SuperficieGrabada s;
    ImprimirDatos(s, h);
    QCOMPARE(s.Textos().size(), 22);
    const Trazo *t = s.BuscarTexto(texto);
    QVERIFY(t);
    QCOMPARE(t->desde, punto);
    QCOMPARE(t->color, color);
    QCOMPARE(t->fuente.negrita, negrita);
    QCOMPARE(t->fuente.puntos, puntos);
    QCOMPARE(t->fuente.nombre, QStringLiteral("MS Sans Serif"));
}

// Other margins move the whole sheet and nothing else.
void tst_modImprimir::margenesMuevenLaHoja()
{
    SuperficieGrabada a, b;
    HojaDatos h = hidrogeno();
    ImprimirDatos(a, h);
    h.margenSuperior = QStringLiteral("5");
    h.margenLateral = QStringLiteral("0");
    ImprimirDatos(b, h);
    QCOMPARE(a.Trazos().size(), b.Trazos().size());
    const QPointF desplazamiento(-20, 30);
    for (int i = 1; i < a.Trazos().size(); ++i) {
        QCOMPARE(b.Trazos()[i].desde, a.Trazos()[i].desde + desplazamiento);
        QCOMPARE(b.Trazos()[i].texto, a.Trazos()[i].texto);
    }
}

void tst_modImprimir::estadoYTipo_data()
{
    QTest::addColumn<int>("valor");
    QTest::addColumn<int>("estado");
    QTest::addColumn<int>("tipo");
    QTest::newRow("black: solid") << ValorNegro << 16 << 0;
    QTest::newRow("red: gas, non-metal") << ValorRojo << 14 << 107;
    QTest::newRow("green: synthetic") << ValorVerde << 17 << 0;
    QTest::newRow("blue: liquid") << ValorAzul << 15 << 0;
    QTest::newRow("light green: metal") << ValorRgb(128, 255, 128) << 0 << 106;
    QTest::newRow("yellow: semimetal") << ValorRgb(255, 255, 0) << 0 << 108;
    QTest::newRow("cyan: noble gas") << ValorRgb(0, 255, 255) << 0 << 109;
    QTest::newRow("white: none") << ValorBlanco << 0 << 0;
}

void tst_modImprimir::estadoYTipo()
{
    QFETCH(int, valor);
    QFETCH(int, estado);
    QFETCH(int, tipo);
    QCOMPARE(TextoDeEstado(valor), estado);
    QCOMPARE(TextoDeTipo(valor), tipo);
}

void tst_modImprimir::densidadEnUnaLinea_data()
{
    QTest::addColumn<QString>("tarjeta");
    QTest::addColumn<QString>("linea");
    QTest::newRow("value and unit") << "0,071\r g/cm^3"
                                    << "0,071 g/cm^3";
    QTest::newRow("unknown value") << "--\r g/cm^3"
                                   << "-- g/cm^3";
    QTest::newRow("only the first return") << "1\r2\r3"
                                           << "12\r3";
    QTest::newRow("no return") << "7,87"
                               << "7,87";
}

void tst_modImprimir::densidadEnUnaLinea()
{
    QFETCH(QString, tarjeta);
    QFETCH(QString, linea);
    QCOMPARE(DensidadEnUnaLinea(tarjeta), linea);
}

void tst_modImprimir::paginaGrafica_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("borde"); // which x is checked: "izq", "der" or "cen"
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("puntos");

    QTest::newRow("title") << "DENSIDAD" << 30.0 << "cen" << 107.309 << 12.0;
    QTest::newRow("order line") << "Ordenados por número atómico" << 115.0 << "cen" << 112.309 << 10.0;
    QTest::newRow("highest label") << "22,6" << 40.0 << "der" << 55.0 << 10.0;
    QTest::newRow("label 4") << "18" << 53.42303786 << "der" << 55.0 << 10.0;
    QTest::newRow("label 3") << "13,5" << 66.84607572 << "der" << 55.0 << 10.0;
    QTest::newRow("label 2") << "9" << 80.26911358 << "der" << 55.0 << 10.0;
    QTest::newRow("label 1") << "4,5" << 93.69215144 << "der" << 55.0 << 10.0;
    QTest::newRow("lowest label") << "0" << 107.1151893 << "der" << 55.0 << 10.0;
    QTest::newRow("minimum") << "Mínimo: Hidrógeno-> 0,071  g/cm^3" << 130.0 << "izq" << 55.0 << 10.0;
    QTest::newRow("maximum") << "Máximo: Osmio-> 22,6  g/cm^3" << 135.0 << "izq" << 55.0 << 10.0;
}

// The density graph by atomic number: every text at its millimetres, in
// Times New Roman, in the text colour of a fresh surface.
void tst_modImprimir::paginaGrafica()
{
    QFETCH(QString, texto);
    QFETCH(double, y);
    QFETCH(QString, borde);
    QFETCH(double, x);
    QFETCH(double, puntos);
    SuperficieGrabada s;
    ImprimirGrafica(s, densidad());
    QCOMPARE(s.Textos().size(), 10);
    const Trazo *t = s.BuscarTexto(texto);
    QVERIFY(t);
    QVERIFY(qAbs(t->desde.y() - y) < 1e-6);
    const double medido = borde == QLatin1String("izq")   ? t->desde.x()
                          : borde == QLatin1String("der") ? t->desde.x() + t->ancho
                                                          : t->desde.x() + t->ancho / 2;
    QVERIFY2(qAbs(medido - x) < 1e-6, qPrintable(QString::number(medido)));
    QCOMPARE(t->fuente.puntos, puntos);
    QCOMPARE(t->fuente.nombre, QStringLiteral("Times New Roman"));
    QVERIFY(!t->fuente.negrita);
    QCOMPARE(t->color, ValorNegro);
}

// The graph picture at (55, 40), 114.6 x 71.7 mm, after the portrait page model.
void tst_modImprimir::graficaASuTamano()
{
    SuperficieGrabada s;
    PaginaGrafica p = densidad();
    p.porNumero = false;
    ImprimirGrafica(s, p);
    QCOMPARE(s.Trazos()[0].tipo, Tipo::Orientacion);
    QCOMPARE(s.Trazos()[0].orientacion, Orientacion::Vertical);
    const Trazo &imagen = s.Trazos()[1];
    QCOMPARE(imagen.tipo, Tipo::Imagen);
    QCOMPARE(imagen.desde, QPointF(55, 40));
    QCOMPARE(imagen.pixeles, QSize(433, 271));
    QVERIFY(qAbs(imagen.hasta.x() - 169.565) < 0.01);
    QVERIFY(qAbs(imagen.hasta.y() - 111.71) < 0.01);
    QVERIFY(s.BuscarTexto(QStringLiteral("Ordenados por grupo")));
}

// A title typed in small letters or capitals gives the same page.
void tst_modImprimir::tituloEnMayusculas()
{
    SuperficieGrabada a, b;
    PaginaGrafica p = densidad();
    ImprimirGrafica(a, p);
    p.titulo = QStringLiteral("DENSIDAD");
    ImprimirGrafica(b, p);
    QCOMPARE(a.Textos().first().texto, b.Textos().first().texto);
    QCOMPARE(a.Textos().first().desde, b.Textos().first().desde);
}

QTEST_MAIN(tst_modImprimir)
#include "tst_modImprimir.moc"
