// Writing the current element into a window's data card.

#include "Entorno.h"

#include "shell/TarjetaElemento.h"
#include "language/modIdiomaEspañol.h"
#include "shell/Etiqueta.h"

#include <QTest>

namespace {

// A window with nothing but a card, under any name.
class VentanaConTarjeta final : public Ventana
{
public:
    explicit VentanaConTarjeta(const QString &nombre)
        : Ventana(nombre, 3000, 3000, false)
    {
        for (const char *n : {"lblNum", "lblEbu", "lblFus", "lblDen", "lblSim", "lblNombre", "lblPeso", "lblVale",
                              "lblElec"})
            new Etiqueta(this, QLatin1String(n), QRect(0, 0, 600, 200));
        m_tarjeta = TarjetaElemento::Buscar(this);
        m_tarjeta.lblNombre->PonerLetra(QColor(0x40, 0x40, 0x40));
    }
    const TarjetaElemento *Tarjeta() const override { return &m_tarjeta; }

private:
    TarjetaElemento m_tarjeta;
};

} // namespace

class TestTarjeta : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        CargarIdiomaInterno();
    }

    void hidrogeno();
    void colorDelNombre_data();
    void colorDelNombre();
};

void TestTarjeta::hidrogeno()
{
    VentanaConTarjeta v(QStringLiteral("frmTabla2"));
    Identificar(1);
    MostrarElemento(&v);
    const TarjetaElemento *t = v.Tarjeta();
    const QStringList captions = {t->lblNum->Caption(),  t->lblEbu->Caption(),    t->lblFus->Caption(),
                                  t->lblDen->Caption(),  t->lblSim->Caption(),    t->lblNombre->Caption(),
                                  t->lblPeso->Caption(), t->lblVale->Caption(), t->lblElec->Caption()};
    QCOMPARE(captions, (QStringList{"1", QString::fromUtf8("-252,7 ºC"), QString::fromUtf8("-259,9 ºC"),
                                    "0,071\r g/cm^3", "H", QString::fromUtf8("Hidrógeno"), "1,0079 u", "1", "1s1"}));
    // Shown with a line break, kept with the carriage return.
    QCOMPARE(t->lblDen->text(), QStringLiteral("0,071\n g/cm^3"));
    QCOMPARE(t->lblNombre->textFormat(), Qt::PlainText);
}

void TestTarjeta::colorDelNombre_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QColor>("fondo");
    QTest::addColumn<QColor>("letra");
    const QColor resaltado = ColorTextoResaltado();
    const QColor propia(0x40, 0x40, 0x40);
    QTest::newRow("gas") << "frmTabla2" << 1 << QColor(255, 0, 0) << resaltado;
    QTest::newRow("solid") << "frmTabla2" << 43 << QColor(0, 0, 0) << resaltado;
    QTest::newRow("synthetic") << "frmTabla2" << 61 << QColor(0, 255, 0) << QColor(0, 0, 0);
    QTest::newRow("liquid") << "frmTabla2" << 80 << QColor(0, 0, 255) << resaltado;
    QTest::newRow("print window keeps its text colour: synthetic") << "frmImprimir" << 61 << QColor(0, 255, 0)
                                                                  << propia;
    QTest::newRow("print window keeps its text colour: gas") << "frmImprimir" << 1 << QColor(255, 0, 0) << propia;
}

void TestTarjeta::colorDelNombre()
{
    QFETCH(QString, ventana);
    QFETCH(int, numero);
    QFETCH(QColor, fondo);
    QFETCH(QColor, letra);
    VentanaConTarjeta v(ventana);
    Identificar(static_cast<std::uint8_t>(numero));
    MostrarElemento(&v);
    QCOMPARE(v.Tarjeta()->lblNombre->Fondo(), fondo);
    QCOMPARE(v.Tarjeta()->lblNombre->Letra(), letra);
    QCOMPARE(v.Tarjeta()->lblNombre->palette().color(QPalette::WindowText), letra);
}

QTEST_MAIN(TestTarjeta)
#include "tst_tarjeta.moc"
