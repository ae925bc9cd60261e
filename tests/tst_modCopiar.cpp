// The clipboard pictures as composed on the canvas: their sizes, where the
// captured image lands, and where each text stands, in the built-in texts
// and in those of a language file.

#include "Lienzo.h"

#include "copy/modCopiar.h"
#include "language/ArchivoIdioma.h"
#include "language/Catalogo.h"
#include "language/modIdiomaEspañol.h"

#include <QTest>

namespace {

// A capture whose every pixel differs from its neighbours, so that a picture
// moved, scaled or smoothed by a fraction of a pixel shows.
QImage captura(QSize tamano)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    for (int y = 0; y < tamano.height(); ++y)
        for (int x = 0; x < tamano.width(); ++x)
            imagen.setPixel(x, y, qRgb((x * 7) % 251, (y * 13) % 253, (x * y) % 127));
    return imagen;
}

QImage blanca(QSize tamano)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    return imagen;
}

} // namespace

class tst_modCopiar : public QObject
{
    Q_OBJECT

private slots:
    void init() { CargarIdiomaInterno(); }

    void tamanos_data();
    void tamanos();
    void textos_data();
    void textos();
};

void tst_modCopiar::tamanos_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QSize>("capturada");
    QTest::addColumn<QSize>("tamano");
    QTest::addColumn<QPoint>("esquina"); // of the captured image

    // 60 mm wider, 5 mm higher than the card; the card at 30 mm.
    QTest::newRow("card") << TipoVentana << QSize(121, 145) << QSize(348, 164) << QPoint(113, 0);
    // 134 mm wide, 25 mm higher than scale and graph, which start 15 mm down.
    QTest::newRow("graph") << TipoGrafica << QSize(506, 271) << QSize(506, 365) << QPoint(0, 57);
    QTest::newRow("data sheet") << TipoDatos << QSize(613, 190) << QSize(613, 190) << QPoint(0, 0);
    // 9195 x 2850 twips whatever the capture.
    QTest::newRow("data sheet, smaller capture") << TipoDatos << QSize(348, 164) << QSize(613, 190) << QPoint(0, 0);
    QTest::newRow("kind in other case") << "ventana" << QSize(121, 145) << QSize(40, 30) << QPoint(-1, -1);
    QTest::newRow("no kind") << "" << QSize(121, 145) << QSize(40, 30) << QPoint(-1, -1);
}

// Each kind sizes the canvas and puts the capture there pixel for pixel;
// another kind leaves the canvas white at its size.
void tst_modCopiar::tamanos()
{
    QFETCH(QString, tipo);
    QFETCH(QSize, capturada);
    QFETCH(QSize, tamano);
    QFETCH(QPoint, esquina);
    SuperficieImagen lienzo(QSize(40, 30));
    lienzo.Caja(0, 0, 20, 20); // something an earlier picture left
    const QImage origen = captura(capturada);
    Componer(lienzo, origen, tipo, {QStringLiteral("Densidad"), true});
    const QImage imagen = lienzo.Imagen();
    QCOMPARE(imagen.size(), tamano);
    if (esquina == QPoint(-1, -1)) {
        QCOMPARE(imagen, blanca(tamano));
        return;
    }
    QCOMPARE(imagen.copy(QRect(esquina, capturada)), origen.convertToFormat(imagen.format()));
}

void tst_modCopiar::textos_data()
{
    QTest::addColumn<QString>("idioma"); // a file next to the program, or the built-in texts
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<bool>("porNumero");
    QTest::addColumn<QString>("propiedad");
    QTest::addColumn<prueba::TextoDeImagen>("texto");

    const QString ventana = TipoVentana;
    const QString grafica = TipoGrafica;
    using T = prueba::TextoDeImagen;
    const auto tarjeta = [&](const char *idioma, T t) {
        QTest::addRow("%s %s", idioma, qPrintable(t.texto))
            << (qstrcmp(idioma, "built-in") ? QString::fromLatin1(idioma) : QString()) << ventana << true << QString()
            << t;
    };
    // Ending 1 mm before the card, starting 1 mm after it, centred under it.
    tarjeta("built-in", {"Nº atómico", false, "der", 29, 3});
    tarjeta("built-in", {"P. de ebullición", false, "der", 29, 14});
    tarjeta("built-in", {"P. de fusión", false, "der", 29, 20});
    tarjeta("built-in", {"Densidad", false, "der", 29, 29});
    tarjeta("built-in", {"Símbolo", false, "izq", 63, 3});
    tarjeta("built-in", {"Nombre", false, "izq", 63, 9});
    tarjeta("built-in", {"Masa atómica", false, "izq", 63, 18});
    tarjeta("built-in", {"Valencia", false, "izq", 63, 27});
    tarjeta("built-in", {"Estructura electrónica", false, "cen", 46, 40});
    tarjeta("ZXEnglish.lng", {"Atomic No.", false, "der", 29, 3});
    tarjeta("ZXEnglish.lng", {"Name", false, "izq", 63, 9});
    tarjeta("ZXEnglish.lng", {"Electron configuration", false, "cen", 46, 40});

    // The property in capitals, bold, and the order line, centred on 72 mm.
    QTest::newRow("title") << "" << grafica << true << "Densidad" << T{"DENSIDAD", true, "cen", 72, 8};
    QTest::newRow("title with accents") << "" << grafica << true << "P. de ebullición"
                                        << T{"P. DE EBULLICIÓN", true, "cen", 72, 8};
    QTest::newRow("by atomic number") << "" << grafica << true << "Densidad"
                                      << T{"Ordenados por número atómico", false, "cen", 72, 90};
    QTest::newRow("by group") << "" << grafica << false << "Densidad" << T{"Ordenados por grupo", false, "cen", 72, 90};
    QTest::newRow("English title") << "ZXEnglish.lng" << grafica << false << "Melting point"
                                   << T{"MELTING POINT", true, "cen", 72, 8};
    QTest::newRow("English by group") << "ZXEnglish.lng" << grafica << false << "Density"
                                      << T{"Sorted by group", false, "cen", 72, 90};
}

// A text stands where its edge or middle should be, with nothing else in its
// rows on its side of the card, and reads exactly as written alone there.
void tst_modCopiar::textos()
{
    QFETCH(QString, idioma);
    QFETCH(QString, tipo);
    QFETCH(bool, porNumero);
    QFETCH(QString, propiedad);
    QFETCH(prueba::TextoDeImagen, texto);
    if (!idioma.isEmpty())
        LeerIdioma(QStringLiteral(CARPETA_PROGRAMA "/") + idioma);

    SuperficieImagen lienzo(QSize(1, 1));
    const QSize capturada = tipo == TipoVentana ? QSize(121, 145) : QSize(506, 271);
    Componer(lienzo, blanca(capturada), tipo, {propiedad, porNumero});
    const QImage imagen = lienzo.Imagen();

    const int x = prueba::aPixeles(texto.x);
    QRect zona;
    if (texto.alineacion == QLatin1String("der"))
        zona = prueba::banda(texto, 0, 112); // left of the card at 113
    else if (texto.alineacion == QLatin1String("izq"))
        zona = prueba::banda(texto, 234, imagen.width() - 1); // right of it
    else
        zona = prueba::banda(texto, 0, imagen.width() - 1);
    const QRect tinta = prueba::tinta(imagen, zona);
    QVERIFY(!tinta.isEmpty());
    const QString donde =
        QStringLiteral("ink %1,%2 %3x%4").arg(tinta.x()).arg(tinta.y()).arg(tinta.width()).arg(tinta.height());
    if (texto.alineacion == QLatin1String("der"))
        QVERIFY2(tinta.right() <= x && tinta.right() >= x - 3, qPrintable(donde));
    else if (texto.alineacion == QLatin1String("izq"))
        QVERIFY2(tinta.left() >= x && tinta.left() <= x + 3, qPrintable(donde));
    else
        QVERIFY2(qAbs((tinta.left() + tinta.right()) / 2.0 - x) <= 2, qPrintable(donde));
    QVERIFY2(qAbs((tinta.top() + tinta.bottom()) / 2.0 - prueba::aPixeles(texto.y)) <= 4, qPrintable(donde));
    QVERIFY(prueba::igualesEn(imagen, prueba::soloTexto(imagen.size(), texto), zona));
}

QTEST_MAIN(tst_modCopiar)
#include "tst_modCopiar.moc"
