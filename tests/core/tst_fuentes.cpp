// The faces drawn for the design's faces, as wide as the windows were laid
// out in; the font a group of captions takes for their rooms: the design
// font while every text fits, then the same face a little smaller, then the
// narrow face.

#include "pages/Fuentes.h"
#include "pages/Twips.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

#include <cmath>

class TestFuentes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PrepararFuentes(); }
    void anchoDeDiseno_data();
    void anchoDeDiseno();
    void letraQueCabe_data();
    void letraQueCabe();
    void grupo_data();
    void grupo();
    void letrasSinCara_data();
    void letrasSinCara();
};

void TestFuentes::anchoDeDiseno_data()
{
    QTest::addColumn<QFont>("disenada");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("twips"); // the width of the label sized to this text, as laid out

    const QFont sans = Fuente(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont sansFila = Fuente(QStringLiteral("MS Sans Serif"), 9.75);
    QTest::newRow("lanthanides row") << sansFila << QString::fromUtf8("Lantánidos") << 990;
    QTest::newRow("actinides row") << sansFila << QString::fromUtf8("Actínidos") << 825;
    QTest::newRow("note marker") << sans << "(1)" << 180;
}

// The windows were laid out in a bitmap face; an outline face differs from
// it by a pixel here and there, so a caption sized to its text comes within a
// few pixels of its laid-out width. A wider face (the one drawn for Verdana
// is an eighth wider) would squeeze captions that fit as laid out.
void TestFuentes::anchoDeDiseno()
{
    QFETCH(QFont, disenada);
    QFETCH(QString, texto);
    QFETCH(int, twips);
    const qreal ancho = QFontMetricsF(disenada).horizontalAdvance(texto);
    QVERIFY2(std::abs(ancho - Twips::APixeles(twips)) <= 3,
             qPrintable(QStringLiteral("%1 px wide, laid out in %2 px").arg(ancho).arg(Twips::APixeles(twips))));
}

void TestFuentes::letraQueCabe_data()
{
    QTest::addColumn<QFont>("disenada");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QSize>("sitio");
    QTest::addColumn<bool>("envolver");
    QTest::addColumn<QString>("cara"); // the installed face drawn
    QTest::addColumn<int>("pixeles");
    QTest::addColumn<bool>("cabe");

    const QFont sans = Fuente(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont nombre = Fuente(QStringLiteral("Verdana"), 6.75, true);
    const QFont times = Fuente(QStringLiteral("Times New Roman"), 8.25);
    const QString largo = QStringLiteral("Maximum: Ununquadium-> 289");
    QTest::newRow("fits: design font") << sans << largo << QSize(160, 17) << false << "Liberation Sans" << 11 << true;
    QTest::newRow("a little wide: a pixel smaller")
        << sans << "www.zendrix.example" << QSize(105, 17) << false << "Liberation Sans" << 10 << true;
    QTest::newRow("smaller does not fit: narrow face, same size")
        << sans << largo << QSize(137, 17) << false << "Liberation Sans Narrow" << 11 << true;
    QTest::newRow("wider still: smaller narrow face")
        << nombre << "Ununquadium" << QSize(47, 17) << false << "Liberation Sans Narrow" << 8 << true;
    QTest::newRow("nothing fits: the narrowest, three quarters of the size")
        << nombre << "Ununquadium" << QSize(20, 17) << false << "Liberation Sans Narrow" << 7 << false;
    QTest::newRow("serif face only gets smaller")
        << times << "Estructura Electrónica" << QSize(95, 17) << false << "Liberation Serif" << 10 << true;
    QTest::newRow("every line counts") << sans << "1,0079\rMaximum: Ununquadium-> 289" << QSize(137, 30) << false
                                       << "Liberation Sans Narrow" << 11 << true;
    QTest::newRow("wrapping, a word too long") << sans << "Questions to autor@zendrix.example" << QSize(105, 73) << true
                                               << "Liberation Sans Narrow" << 11 << true;
    QTest::newRow("wrapping, too many lines")
        << sans << "uno dos tres cuatro cinco seis" << QSize(105, 13) << true << "Liberation Sans Narrow" << 9 << true;
}

void TestFuentes::letraQueCabe()
{
    QFETCH(QFont, disenada);
    QFETCH(QString, texto);
    QFETCH(QSize, sitio);
    QFETCH(bool, envolver);
    QFETCH(QString, cara);
    QFETCH(int, pixeles);
    QFETCH(bool, cabe);
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QFont f = LetraQueCabe(disenada, texto, sitio, envolver);
    QCOMPARE(QFontInfo(f).family(), cara);
    QCOMPARE(f.pixelSize(), pixeles);
    QCOMPARE(f.bold(), disenada.bold());
    QCOMPARE(TextoCabe(f, texto, sitio, envolver), cabe);
    QCOMPARE(TextoCabe(disenada, texto, sitio, envolver), f == disenada);
}

void TestFuentes::grupo_data()
{
    QTest::addColumn<QStringList>("textos"); // each in a room 105 pixels wide
    QTest::addColumn<QString>("cara");
    QTest::addColumn<int>("pixeles");
    QTest::newRow("all fit") << QStringList{"Idioma:", "Autor:"} << "Liberation Sans" << 11;
    QTest::newRow("one a little wide: all a pixel smaller")
        << QStringList{"Idioma:", "www.zendrix.example"} << "Liberation Sans" << 10;
    QTest::newRow("one wider: all in the narrow face")
        << QStringList{"Idioma:", "autor@zendrix.example"} << "Liberation Sans Narrow" << 11;
}

// Captions of one role share the first font in which every one fits.
void TestFuentes::grupo()
{
    QFETCH(QStringList, textos);
    QFETCH(QString, cara);
    QFETCH(int, pixeles);
    const QFont sans = Fuente(QStringLiteral("MS Sans Serif"), 8.25);
    QList<Medida> medidas;
    for (const QString &t : textos)
        medidas << Medida{t, QSize(105, 17)};
    const QFont f = LetraQueCabe(sans, medidas);
    QCOMPARE(QFontInfo(f).family(), cara);
    QCOMPARE(f.pixelSize(), pixeles);
    for (const Medida &m : medidas)
        QVERIFY2(TextoCabe(f, m.texto, m.sitio, false), qPrintable(m.texto));
}

// What the program's faces cannot draw: every script the shipped files use
// is drawn; a character none draws is named once, beyond the 16-bit plane too.
void TestFuentes::letrasSinCara_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QList<char32_t>>("sinCara");
    QTest::newRow("western") << QString::fromUtf8("Nº Atómico 1 ºC «Göße» – €") << QList<char32_t>();
    QTest::newRow("Cyrillic and Greek") << QString::fromUtf8("Водород Υδρογόνο") << QList<char32_t>();
    QTest::newRow("Han, twice") << QString::fromUtf8("水 Agua 水") << QList<char32_t>{U'水'};
    QTest::newRow("private use, beyond 16 bits")
        << QString::fromUcs4(U"a\U0010FFFD\uE000") << QList<char32_t>{0x10FFFD, 0xE000};
}

void TestFuentes::letrasSinCara()
{
    QFETCH(QString, texto);
    QFETCH(QList<char32_t>, sinCara);
    QVERIFY(!CarasDelPrograma().isEmpty());
    QCOMPARE(LetrasSinCara(texto), sinCara);
}

QTEST_MAIN(TestFuentes)
#include "tst_fuentes.moc"
