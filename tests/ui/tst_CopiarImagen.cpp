// The print window's copy circle and the canvas every copy composes on: the
// square's edges, the data sheet alone at its designed size after a picture
// of another kind, the canvas keeping the last picture.

#include "Entorno.h"

#include "pages/Twips.h"
#include "shell/CajaImagen.h"
#include "shell/Etiqueta.h"
#include "windows/frmImprimir.h"
#include "windows/frmTabla.h"

#include <QClipboard>
#include <QComboBox>
#include <QTest>

class tst_CopiarImagen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void init();
    void cleanup() { prueba::reiniciar(); }

    void cuadro_data();
    void cuadro();
    void hojaDeDatos_data();
    void hojaDeDatos();

private:
    const prueba::AvisoCorto m_avisoCorto;
    frmTabla *m_tabla = nullptr;
    frmImprimir *m_imprimir = nullptr;
};

void tst_CopiarImagen::init()
{
    m_tabla = prueba::iniciar<frmTabla>();
    m_imprimir = qobject_cast<frmImprimir *>(Ventana::Buscar(QStringLiteral("frmImprimir")));
    QVERIFY(m_imprimir);
    // Iron on the main window's card, and its print button pressed.
    m_tabla->Selector()->setCurrentIndex(m_tabla->Selector()->findData(26));
    m_tabla->cboElementos_Click();
    QTest::mouseClick(m_tabla->findChild<Etiqueta *>(QStringLiteral("lblImprimir")), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(m_imprimir));
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
}

void tst_CopiarImagen::cuadro_data()
{
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("copia");
    QTest::newRow("top left corner of the square") << QPoint(8880, 3390) << true;
    QTest::newRow("bottom right corner of the square") << QPoint(9300, 3810) << true;
    QTest::newRow("left of the square") << QPoint(8865, 3600) << false;
    QTest::newRow("below the square") << QPoint(9090, 3825) << false;
}

// A press on the square of the print window's copy circle, edges included,
// copies; one pixel outside does not.
void tst_CopiarImagen::cuadro()
{
    QFETCH(QPoint, twips);
    QFETCH(bool, copia);
    QTest::mousePress(m_imprimir, Qt::RightButton, {}, Twips::APixeles(twips));
    QCOMPARE(QGuiApplication::clipboard()->image().size(), copia ? QSize(613, 190) : QSize(0, 0));
    QCOMPARE(QGuiApplication::clipboard()->text(), copia ? QString() : QStringLiteral("antes"));
}

void tst_CopiarImagen::hojaDeDatos_data()
{
    QTest::addColumn<bool>("antesLaTarjeta");
    QTest::newRow("sheet alone") << false;
    QTest::newRow("sheet after a card picture") << true;
}

// The sheet as the window shows it, 9195 x 2850 twips, whatever the canvas
// held before; the canvas keeps the picture.
void tst_CopiarImagen::hojaDeDatos()
{
    QFETCH(bool, antesLaTarjeta);
    if (antesLaTarjeta) {
        QTest::mouseClick(m_tabla, Qt::RightButton, {}, Twips::APixeles(QPoint(3450, 2055)));
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(348, 164));
    }
    QTest::mouseClick(m_imprimir, Qt::RightButton, {}, Twips::APixeles(QPoint(9090, 3600)));
    const QImage copia = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copia.size(), QSize(613, 190));
    const QRect hoja = m_imprimir->picParaImprimirTodo()->geometry();
    QCOMPARE(copia, m_imprimir->grab(hoja).toImage().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(m_imprimir->picParaImprimirTodo()->Dibujo().Imagen().convertToFormat(QImage::Format_RGB32), copia);
}

QTEST_MAIN(tst_CopiarImagen)
#include "tst_CopiarImagen.moc"
