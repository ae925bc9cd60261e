// The print window after a full start-up: its controls with places, Tags and
// translated captions, the margin boxes as a user types into them, and close.

#include "Entorno.h"
#include "printing/frmImprimir.h"
#include "shell/CajaImagen.h"
#include "shell/Etiqueta.h"
#include "shell/Forma.h"
#include "shell/Linea.h"
#include "shell/Twips.h"
#include "windows/frmTabla.h"

#include <QLineEdit>
#include <QTest>

class TestFrmImprimir : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void init();
    void cleanup() { prueba::reiniciar(); }

    void controles_data();
    void controles();
    void valores_data();
    void valores();
    void lineas();
    void margenes_data();
    void margenes();
    void cerrar();

private:
    template <class T = QWidget> T *control(const QString &nombre) const { return m_v->findChild<T *>(nombre); }

    frmImprimir *m_v = nullptr;
};

void TestFrmImprimir::init()
{
    prueba::iniciar<frmTabla>();
    m_v = qobject_cast<frmImprimir *>(Ventana::Buscar(QStringLiteral("frmImprimir")));
    QVERIFY(m_v);
}

void TestFrmImprimir::controles_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QRect>("twips"); // a zero size: sized to its text
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("caption");
    auto fila = [](const char *tag, const char *nombre, QRect r, const char *t, const char *c) {
        QTest::newRow(tag) << QString::fromUtf8(nombre) << r << QString::fromUtf8(t) << QString::fromUtf8(c);
    };
    fila("name caption", "lblNombre2", QRect(330, 600, 0, 0), "6", "Nombre");
    fila("symbol caption", "lblSim2", QRect(330, 1020, 0, 0), "5", "Símbolo");
    fila("number caption", "lblNum2", QRect(330, 1500, 0, 0), "1", "Nº atómico");
    fila("state caption", "lblEstado2", QRect(330, 1950, 0, 0), "101", "Estado");
    fila("kind caption", "lblPropiedades2", QRect(330, 2400, 0, 0), "102", "Propiedades");
    fila("weight caption", "lblPeso2", QRect(330, 2850, 0, 0), "7", "Masa atómica");
    fila("boiling caption", "lblEbu2", QRect(4275, 1020, 0, 0), "2", "P. de ebullición");
    fila("melting caption", "lblFus2", QRect(4275, 1500, 0, 0), "3", "P. de fusión");
    fila("density caption", "lblDen2", QRect(4275, 1950, 0, 0), "4", "Densidad");
    fila("valence caption", "lblVale2", QRect(4275, 2400, 0, 0), "8", "Valencia");
    fila("structure caption", "lblElec2", QRect(4275, 2850, 0, 0), "9", "Estructura electrónica");
    fila("name, empty before the first print", "lblNombre", QRect(2295, 600, 1575, 360), "", "");
    fila("symbol", "lblSim", QRect(2295, 1020, 1575, 360), "", "");
    fila("number", "lblNum", QRect(2295, 1500, 1575, 360), "", "");
    fila("state, empty and without a Tag", "lblEstado", QRect(2295, 1950, 1575, 360), "", "");
    fila("kind, empty and without a Tag", "lblPropiedades", QRect(2295, 2400, 1575, 360), "", "");
    fila("weight", "lblPeso", QRect(2295, 2850, 1575, 360), "", "");
    fila("boiling", "lblEbu", QRect(6540, 1020, 2655, 360), "", "");
    fila("melting", "lblFus", QRect(6540, 1500, 2655, 360), "", "");
    fila("density", "lblDen", QRect(6540, 1950, 2655, 360), "", "");
    fila("valence", "lblVale", QRect(6540, 2400, 2655, 360), "", "");
    fila("structure", "lblElec", QRect(6540, 2850, 2655, 360), "", "");
    fila("margins frame", "fraAjustar", QRect(120, 3360, 1935, 975), "110", "En centímetros:");
    fila("top margin caption", "lblSup", QRect(120, 240, 1215, 255), "104", "Margen superior");
    fila("side margin caption", "lblIzq", QRect(120, 525, 1215, 255), "105", "Margen lateral");
    fila("top margin", "txtSup", QRect(1440, 240, 495, 285), "", "");
    fila("side margin", "txtLat", QRect(1440, 480, 495, 285), "", "");
    fila("scale, never translated", "lblEscala", QRect(240, 120, 0, 0), "", "1:1   (16 cm x 9 cm)");
    fila("white ground", "shpFondo", QRect(120, 405, 9225, 2880), "", "");
    fila("copy circle", "shpCopiar", QRect(8880, 3390, 420, 420), "H", "");
    fila("copy circle 2", "shpCopiar2", QRect(8880, 3360, 420, 420), "H", "");
    fila("print button", "lblImprimir", QRect(5310, 3825, 1095, 255), "22", "IMPRIMIR");
    fila("print frame", "shpImprimir", QRect(5280, 3750, 1155, 375), "H", "");
    fila("print frame 2", "shpImprimir2", QRect(5280, 3720, 1155, 375), "H", "");
    fila("close", "picCerrar", QRect(8840, 120, 495, 285), "", "");
    fila("canvas", "picParaImprimirTodo", QRect(140, 415, 9195, 2850), "", "");
}

// Every control in its place with its Tag, translated before it is first
// seen; the card stays empty until a window asks for a print.
void TestFrmImprimir::controles()
{
    QFETCH(QString, nombre);
    QFETCH(QRect, twips);
    QFETCH(QString, tag);
    QFETCH(QString, caption);
    const QWidget *c = control(nombre);
    QVERIFY(c);
    QCOMPARE(c->pos(), Twips::APixeles(twips.topLeft()));
    if (!twips.size().isEmpty())
        QCOMPARE(c->size(), Twips::Rect(0, 0, twips.width(), twips.height()).size());
    QCOMPARE(Tag(c), tag);
    if (TieneCaption(c))
        QCOMPARE(Caption(c), caption);
}

void TestFrmImprimir::valores_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QColor>("letra");
    QTest::addColumn<bool>("negrita");
    QTest::newRow("name") << "lblNombre" << QColor(0, 0, 192) << true;
    QTest::newRow("symbol") << "lblSim" << ColorResaltado() << true;
    QTest::newRow("number") << "lblNum" << QColor(0, 0, 0) << true;
    QTest::newRow("state") << "lblEstado" << QColor(0, 0, 0) << false;
    QTest::newRow("kind") << "lblPropiedades" << QColor(0, 0, 0) << false;
    QTest::newRow("weight") << "lblPeso" << QColor(192, 0, 0) << false;
    QTest::newRow("boiling") << "lblEbu" << QColor(0, 0, 0) << false;
    QTest::newRow("melting") << "lblFus" << QColor(0, 0, 0) << false;
    QTest::newRow("density") << "lblDen" << QColor(192, 0, 192) << false;
    QTest::newRow("valence") << "lblVale" << QColor(0, 0, 0) << true;
    QTest::newRow("structure") << "lblElec" << QColor(0, 128, 0) << false;
}

// The value labels in 12 points, transparent, each in its colour and weight.
void TestFrmImprimir::valores()
{
    QFETCH(QString, nombre);
    QFETCH(QColor, letra);
    QFETCH(bool, negrita);
    const Etiqueta *e = control<Etiqueta>(nombre);
    QVERIFY(e);
    QCOMPARE(e->Letra(), letra);
    QCOMPARE(e->font().bold(), negrita);
    QCOMPARE(e->font().pixelSize(), 16);
    QVERIFY(e->Transparente());
}

// The ruling of the card, black, as the design draws it.
void TestFrmImprimir::lineas()
{
    const QList<QLine> esperadas = {
        {180, 480, 4145, 480},   {180, 960, 9240, 960},   {180, 1380, 9240, 1380}, {180, 1830, 9240, 1830},
        {180, 2280, 9240, 2280}, {180, 2730, 9240, 2730}, {180, 3195, 9248, 3195}, {180, 3188, 180, 480},
        {2160, 3188, 2160, 480}, {4140, 3188, 4140, 480}, {6420, 3195, 6420, 960}, {9240, 3195, 9240, 960},
    };
    const QStringList nombres = {"Line2", "Line5", "Line4",  "Line6",  "Line7",  "Line8",
                                 "Line9", "Line1", "Line10", "Line11", "Line12", "Line13"};
    for (int i = 0; i < nombres.size(); ++i) {
        const Linea *l = control<Linea>(nombres[i]);
        QVERIFY2(l, qPrintable(nombres[i]));
        QCOMPARE(QLine(l->Desde(), l->Hasta()), esperadas[i]);
        QCOMPARE(l->Color(), QColor(0, 0, 0));
    }
}

void TestFrmImprimir::margenes_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("texto");
    QTest::newRow("top: a decimal") << "txtSup"
                                    << "2,5"
                                    << "2,5";
    QTest::newRow("top: cut at four characters") << "txtSup"
                                                 << "123456"
                                                 << "1234";
    QTest::newRow("side: letters stay as typed") << "txtLat"
                                                 << "abc"
                                                 << "abc";
    QTest::newRow("side: cut at four characters") << "txtLat"
                                                  << "-99999"
                                                  << "-999";
}

// The boxes start at "2" and keep at most four characters as typed.
void TestFrmImprimir::margenes()
{
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, texto);
    auto *c = control<QLineEdit>(caja);
    QCOMPARE(c->text(), QStringLiteral("2"));
    m_v->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_v));
    QTest::mouseDClick(c, Qt::LeftButton);
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_Delete);
    QTest::keyClicks(c, tecleado);
    QCOMPARE(c->text(), texto);
}

// The close picture hides the window; it keeps its margins.
void TestFrmImprimir::cerrar()
{
    m_v->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_v));
    auto *sup = control<QLineEdit>(QStringLiteral("txtSup"));
    QTest::keyClick(sup, Qt::Key_End);
    QTest::keyClicks(sup, QStringLiteral("5"));
    QTest::mouseClick(control(QStringLiteral("picCerrar")), Qt::LeftButton, {}, QPoint(16, 8));
    QVERIFY(m_v->isHidden());
    QCOMPARE(sup->text(), QStringLiteral("25"));
    QVERIFY(Ventana::Buscar(QStringLiteral("frmImprimir")) == m_v);
}

QTEST_MAIN(TestFrmImprimir)
#include "tst_frmImprimir.moc"
