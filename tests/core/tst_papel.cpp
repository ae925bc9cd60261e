// The paper the pages are laid out on: its printable area as the page stands
// on it, the locale's usual paper, and a page drawn into a PDF document on
// it, read back with pdftotext: texts stand where the page units put them,
// from the printable area's corner, upright and on the long side.

#include "pages/Papel.h"
#include "pages/SuperficiePdf.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class tst_papel : public QObject
{
    Q_OBJECT

private slots:
    void areaImprimible_data();
    void areaImprimible();
    void papelHabitual_data();
    void papelHabitual();
    void documentoPdf_data();
    void documentoPdf();
};

namespace {

// Letter with margins that differ across and down.
Papel carta()
{
    Papel p = PapelDeTamano(QPageSize::Letter);
    p.margenes = QMarginsF(6.35, 12.7, 3, 9);
    return p;
}

} // namespace

void tst_papel::areaImprimible_data()
{
    QTest::addColumn<Papel>("papel");
    QTest::addColumn<bool>("apaisado");
    QTest::addColumn<QRectF>("area"); // mm from the sheet's top-left corner, as it stands

    QTest::newRow("A4, edge to edge") << PapelDeTamano(QPageSize::A4) << false << QRectF(0, 0, 210, 297);
    QTest::newRow("A4 on its long side") << PapelDeTamano(QPageSize::A4) << true << QRectF(0, 0, 297, 210);
    QTest::newRow("Letter with margins") << carta() << false << QRectF(6.35, 12.7, 215.9 - 6.35 - 3, 279.4 - 12.7 - 9);
    // Turned counter-clockwise: the top along the upright left edge, the
    // left along the upright bottom edge.
    QTest::newRow("Letter with margins, on its long side")
        << carta() << true << QRectF(9, 6.35, 279.4 - 9 - 12.7, 215.9 - 6.35 - 3);
    QTest::newRow("A3") << PapelDeTamano(QPageSize::A3) << false << QRectF(0, 0, 297, 420);
}

void tst_papel::areaImprimible()
{
    QFETCH(Papel, papel);
    QFETCH(bool, apaisado);
    QFETCH(QRectF, area);
    papel.orientacion = apaisado ? Orientacion::Apaisada : Orientacion::Vertical;
    const QRectF a = papel.AreaImprimible();
    for (const auto &[medido, esperado] : {std::pair{a.left(), area.left()}, std::pair{a.top(), area.top()},
                                           std::pair{a.width(), area.width()}, std::pair{a.height(), area.height()}})
        QVERIFY2(qAbs(medido - esperado) < 0.01, qPrintable(QStringLiteral("%1 for %2").arg(medido).arg(esperado)));
    // The layout a PDF document takes has the same printable area.
    const QRectF d = papel.Diseno().paintRect(QPageLayout::Millimeter);
    QVERIFY2(qAbs(d.left() - area.left()) < 0.01 && qAbs(d.top() - area.top()) < 0.01 &&
                 qAbs(d.width() - area.width()) < 0.01 && qAbs(d.height() - area.height()) < 0.01,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(d.left()).arg(d.top()).arg(d.width()).arg(d.height())));
}

void tst_papel::papelHabitual_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QSizeF>("hoja");
    QTest::newRow("United States") << "en_US" << QSizeF(215.9, 279.4);
    QTest::newRow("Canada, French") << "fr_CA" << QSizeF(215.9, 279.4);
    QTest::newRow("Spain") << "es_ES" << QSizeF(210, 297);
    QTest::newRow("United Kingdom") << "en_GB" << QSizeF(210, 297);
    QTest::newRow("Mexico") << "es_MX" << QSizeF(210, 297);
}

void tst_papel::papelHabitual()
{
    QFETCH(QString, idioma);
    QFETCH(QSizeF, hoja);
    const Papel p = PapelHabitual(QLocale(idioma));
    QVERIFY2(qAbs(p.hoja.width() - hoja.width()) < 0.1 && qAbs(p.hoja.height() - hoja.height()) < 0.1,
             qPrintable(QStringLiteral("%1 x %2").arg(p.hoja.width()).arg(p.hoja.height())));
    QCOMPARE(p.margenes, QMarginsF());
}

void tst_papel::documentoPdf_data()
{
    QTest::addColumn<bool>("apaisado");
    QTest::addColumn<bool>("enUnidades");  // 297 x 210 units over the printable area, else mm
    QTest::addColumn<QPointF>("punto");    // where the text is written, in the page's units
    QTest::addColumn<QPointF>("esperado"); // its top-left corner on the sheet as it stands, mm

    QTest::newRow("upright, mm") << false << false << QPointF(20, 30) << QPointF(26.35, 42.7);
    QTest::newRow("on its long side, mm") << true << false << QPointF(20, 30) << QPointF(29, 36.35);
    const double ancho = 279.4 - 9 - 12.7, alto = 215.9 - 6.35 - 3;
    QTest::newRow("on its long side, table units")
        << true << true << QPointF(148.5, 105) << QPointF(9 + ancho / 2, 6.35 + alto / 2);
    QTest::newRow("upright, table units")
        << false << true << QPointF(29.7, 21) << QPointF(6.35 + (215.9 - 9.35) / 10, 12.7 + (279.4 - 21.7) / 10);
}

// The text's left edge and its line's bottom within a quarter of a
// millimetre of where the units put them, and the page as large as the
// sheet stands.
void tst_papel::documentoPdf()
{
    QFETCH(bool, apaisado);
    QFETCH(bool, enUnidades);
    QFETCH(QPointF, punto);
    QFETCH(QPointF, esperado);
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("pagina.pdf"));
    double alto = 0;
    {
        SuperficiePdf s(carta(), archivo, QStringLiteral("Prueba"));
        s.PonerOrientacion(apaisado ? Orientacion::Apaisada : Orientacion::Vertical);
        s.PonerEscala(enUnidades ? Unidad::Usuario : Unidad::Milimetros, QSizeF(297, 210));
        s.Fuente = {QStringLiteral("Arial"), 12, false, false};
        s.CurrentX = punto.x();
        s.CurrentY = punto.y();
        s.Escribir(QStringLiteral("Marca"));
        alto = s.AltoTexto(QStringLiteral("Marca")) * (enUnidades ? s.AreaMilimetros().height() / 210 : 1);
        s.TerminarDocumento();
    }
    QProcess lector;
    lector.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), archivo, QStringLiteral("-")});
    QVERIFY(lector.waitForFinished(30000));
    const QString html = QString::fromUtf8(lector.readAllStandardOutput());
    const QRegularExpression hoja(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    const QRegularExpression palabra(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">Marca</word>)re"));
    const QRegularExpressionMatch h = hoja.match(html);
    const QRegularExpressionMatch m = palabra.match(html);
    QVERIFY2(h.hasMatch() && m.hasMatch(), qPrintable(html));
    constexpr double mmPorPunto = 25.4 / 72;
    const QSizeF tamano(h.captured(1).toDouble() * mmPorPunto, h.captured(2).toDouble() * mmPorPunto);
    QVERIFY(qAbs(tamano.width() - (apaisado ? 279.4 : 215.9)) < 0.1);
    const double izquierda = m.captured(1).toDouble() * mmPorPunto;
    const double abajo = m.captured(4).toDouble() * mmPorPunto;
    QVERIFY2(qAbs(izquierda - esperado.x()) < 0.25, qPrintable(QString::number(izquierda)));
    QVERIFY2(qAbs(abajo - esperado.y() - alto) < 0.25, qPrintable(QString::number(abajo - alto)));
}

QTEST_MAIN(tst_papel)
#include "tst_papel.moc"
