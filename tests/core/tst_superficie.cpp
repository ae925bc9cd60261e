// The drawing surface shared by the printouts and the clipboard pictures:
// aligned texts, the current position, page units, fonts in true points, and
// where a picture canvas puts what is drawn on it.

#include "language/Catalogo.h"
#include "language/modIdiomaEspañol.h"
#include "pages/ErrorImpresion.h"
#include "pages/SuperficieGrabada.h"
#include "pages/SuperficiePintor.h"

#include <QGuiApplication>
#include <QTest>

class tst_superficie : public QObject
{
    Q_OBJECT

private slots:
    void escribirAlineado_data();
    void escribirAlineado();
    void escribirPasaALaLineaSiguiente();
    void fuentesEnPuntosConUnidadesNoCuadradas();
    void lienzoEnMilimetrosYTwips();
    void imagenASuTamano();
    void mensajeDeError_data();
    void mensajeDeError();
};

// The alignment word must be exactly "izq", "der" or "cen". Capitals, an empty word or any other
// word leave the text at the current position, and those rows ignore borde. An empty text with
// "izq" is still recorded once, at x.
void tst_superficie::escribirAlineado_data()
{
    QTest::addColumn<QString>("alineacion");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("alineado");
    QTest::addColumn<double>("borde"); // the text's left edge, right edge or middle

    QTest::newRow("izq") << "izq" << 63 << 9 << "Nombre" << true << 63.0;
    QTest::newRow("der") << "der" << 49 << 172 << "Lantánidos" << true << 49.0;
    QTest::newRow("cen") << "cen" << 148 << 25 << "TABLA PERIÓDICA" << true << 148.0;
    QTest::newRow("cen de anchura impar") << "cen" << 72 << 8 << "i" << true << 72.0;
    QTest::newRow("en mayúsculas") << "CEN" << 148 << 25 << "Texto" << false << 0.0;
    QTest::newRow("vacía") << "" << 148 << 25 << "Texto" << false << 0.0;
    QTest::newRow("otra palabra") << "centro" << 148 << 25 << "Texto" << false << 0.0;
    QTest::newRow("texto vacío") << "izq" << 30 << 40 << "" << true << 30.0;
}

void tst_superficie::escribirAlineado()
{
    QFETCH(QString, alineacion);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, texto);
    QFETCH(bool, alineado);
    QFETCH(double, borde);

    // The current position is set before the call so the rows that are not aligned can show the
    // text staying at 12.5, 17.25.
    SuperficieGrabada s;
    s.PonerEscala(Unidad::Milimetros);
    s.Fuente = {QStringLiteral("Times New Roman"), 14, true, true};
    s.CurrentX = 12.5;
    s.CurrentY = 17.25;
    EscribirAlineado(s, texto, std::int16_t(x), std::int16_t(y), alineacion);

    const auto textos = s.Textos();
    QCOMPARE(textos.size(), 1);
    const auto &t = textos.first();
    QCOMPARE(t.texto, texto);
    QCOMPARE(t.fuente.puntos, 14.0);
    if (!alineado) {
        QCOMPARE(t.desde, QPointF(12.5, 17.25));
        return;
    }
    QVERIFY(t.alto > 0);
    // For every aligned row, y is the middle of the text's line: the top plus half the recorded
    // height.
    QCOMPARE(t.desde.y() + t.alto / 2, double(y));
    if (alineacion == QLatin1String("izq"))
        QCOMPARE(t.desde.x(), borde);
    else if (alineacion == QLatin1String("der"))
        QCOMPARE(t.desde.x() + t.ancho, borde);
    else {
        // In the centred case, the left edge plus half the width lands on x. The "i" row gives an
        // odd width at x = 72.
        QCOMPARE(t.desde.x() + t.ancho / 2, borde);
        // Not rounded to a whole unit.
        QVERIFY(t.desde.x() != std::floor(t.desde.x()));
    }
}

void tst_superficie::escribirPasaALaLineaSiguiente()
{
    SuperficieGrabada s;
    s.PonerEscala(Unidad::Milimetros);
    s.CurrentX = 55;
    s.CurrentY = 130;
    s.Escribir(QStringLiteral("Mínimo"));
    // Writing returns CurrentX to 0. It moves CurrentY down by one line of the text just written,
    // as a carriage return does.
    QCOMPARE(s.CurrentX, 0.0);
    QCOMPARE(s.CurrentY, 130 + s.AltoTexto(QStringLiteral("Mínimo")));
}

// A 14-point text is as tall on a page of stretched units as on a page in
// millimetres, and as wide in proportion to each unit.
void tst_superficie::fuentesEnPuntosConUnidadesNoCuadradas()
{
    // Both surfaces use a 200 x 287 sheet turned onto its long side. The ratios below imply an
    // area 287 wide and 200 high. The user scale spreads 297 x 210 units over that area, so one
    // unit is 287/297 mm across and 200/210 mm down.
    SuperficieGrabada mm(QSizeF(200, 287));
    mm.PonerOrientacion(Orientacion::Apaisada);
    mm.PonerEscala(Unidad::Milimetros);
    SuperficieGrabada usuario(QSizeF(200, 287));
    usuario.PonerOrientacion(Orientacion::Apaisada);
    usuario.PonerEscala(Unidad::Usuario, QSizeF(297, 210));
    for (auto *s : {&mm, &usuario})
        s->Fuente = {QStringLiteral("Arial"), 14, true, true};

    const QString t = QStringLiteral("VIIIB");
    QCOMPARE(usuario.AnchoTexto(t) * 287.0 / 297.0, mm.AnchoTexto(t));
    QCOMPARE(usuario.AltoTexto(t) * 200.0 / 210.0, mm.AltoTexto(t));
    // A 14-point line is a little taller than 14 points (4.94 mm).
    QVERIFY(mm.AltoTexto(t) > 4.9 && mm.AltoTexto(t) < 6.5);
}

// Gives the bounding rectangle of every pixel that exactly matches the colour. Anti-aliased edges
// in other shades are left out, and the rectangle is empty when nothing matches.
static QRect pintado(const QImage &imagen, QRgb color)
{
    QRect r;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixel(x, y) == color)
                r |= QRect(x, y, 1, 1);
    return r;
}

void tst_superficie::lienzoEnMilimetrosYTwips()
{
    // The canvas is 200 x 120 pixels at 15 twips to the pixel. So the box 150,300 to 750,600 in
    // twips becomes 10,20 to 50,40 in pixels.
    SuperficieImagen lienzo(QSize(200, 120));
    lienzo.PonerEscala(Unidad::Twips);
    lienzo.RellenoSolido = true;
    lienzo.ColorRelleno = ValorRojo;
    lienzo.ColorTexto = ValorRojo;
    lienzo.Caja(150, 300, 750, 600); // 10,20 to 50,40 pixels
    // Changing the scale partway through keeps what is already drawn. Only the coordinates that
    // follow are read in millimetres.
    lienzo.PonerEscala(Unidad::Milimetros);
    lienzo.ColorTexto = ValorAzul;
    lienzo.Fuente = {QStringLiteral("Times New Roman"), 12};
    EscribirAlineado(lienzo, QStringLiteral("Densidad"), 30, 20, QStringLiteral("der"));
    const QImage imagen = lienzo.Imagen();

    QCOMPARE(imagen.size(), QSize(200, 120));
    QCOMPARE(imagen.pixel(0, 0), qRgb(255, 255, 255));
    // Both corners are inclusive, so the red box covers 41 x 21 pixels.
    QCOMPARE(pintado(imagen, qRgb(255, 0, 0)), QRect(QPoint(10, 20), QPoint(50, 40)));
    // The text ends at 30 mm (113.4 px) and is centred on 20 mm (75.6 px).
    const QRect texto = pintado(imagen, qRgb(0, 0, 255));
    QVERIFY2(qAbs(texto.right() - 113) <= 2, qPrintable(QString::number(texto.right())));
    QVERIFY2(qAbs((texto.top() + texto.bottom()) / 2.0 - 75.6) <= 3, qPrintable(QString::number(texto.top())));
    // 12 points are 16 pixels at 15 twips to the pixel: capitals stand about 11 high.
    QVERIFY2(texto.height() >= 10 && texto.height() <= 16, qPrintable(QString::number(texto.height())));
}

void tst_superficie::imagenASuTamano()
{
    // The 433 x 271 pixel image comes to 6495 x 4065 twips at 15 twips to the pixel. That is about
    // 114.565 x 71.71 mm at 56.69 twips to the millimetre.
    QImage imagen(433, 271, QImage::Format_RGB32);
    imagen.fill(Qt::green);

    SuperficieGrabada pagina;
    pagina.PonerEscala(Unidad::Milimetros);
    pagina.DibujarImagen(imagen, 55, 40);
    const auto &t = pagina.Trazos().last();
    QCOMPARE(t.tipo, SuperficieGrabada::Tipo::Imagen);
    QCOMPARE(t.desde, QPointF(55, 40));
    // 6495 x 4065 twips.
    QVERIFY(qAbs(t.hasta.x() - 55 - 114.565) < 0.01);
    QVERIFY(qAbs(t.hasta.y() - 40 - 71.71) < 0.01);

    // On a canvas in millimetres, 15 mm is 850.4 twips, or 56.7 pixels, so the image starts on row
    // 57. It keeps its own 433 x 271 pixels and is not scaled.
    SuperficieImagen lienzo(QSize(500, 400));
    lienzo.PonerEscala(Unidad::Milimetros);
    lienzo.DibujarImagen(imagen, 0, 15);
    QCOMPARE(pintado(lienzo.Imagen(), qRgb(0, 255, 0)), QRect(0, 57, 433, 271));
}

void tst_superficie::mensajeDeError_data()
{
    // texto174 stands in entry 174 of the text table as the message's prefix. The expected message
    // is that prefix, the error number 13, a blank line, then the description. The description
    // stays in Spanish even when the prefix comes from another language.
    QTest::addColumn<QString>("texto174");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("español") << "Error número"
                             << "Error número 13\r\n\r\nEl margen no es un número.";
    QTest::newRow("de un archivo") << "Error number"
                                   << "Error number 13\r\n\r\nEl margen no es un número.";
}

void tst_superficie::mensajeDeError()
{
    QFETCH(QString, texto174);
    QFETCH(QString, esperado);
    CargarIdiomaInterno();
    // Entry 174 is set after CargarIdiomaInterno. This way the row's prefix is the one in the
    // table when the message is built.
    Textos[174] = texto174;
    QCOMPARE(MensajeErrorImpresion(ErrorImpresion::NoEsNumero()), esperado);
}

QTEST_MAIN(tst_superficie)
#include "tst_superficie.moc"
