// Start-up of the program, the main window's card, selector and orders, and
// applying the built-in language to the windows.

#include "Entorno.h"

#include "catalogue/ListaElementos.h"
#include "shell/Etiqueta.h"
#include "windows/frmTabla.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

QString caption(const char *nombre)
{
    auto *principal = Ventana::Buscar(QStringLiteral("frmTabla"));
    auto *e = principal->findChild<Etiqueta *>(QLatin1String(nombre));
    return e ? e->Caption() : QStringLiteral("<none>");
}

Etiqueta *etiqueta(const char *nombre)
{
    return Ventana::Buscar(QStringLiteral("frmTabla"))->findChild<Etiqueta *>(QLatin1String(nombre));
}

QList<int> numeros(const QComboBox *lista)
{
    QList<int> n;
    for (int i = 0; i < lista->count(); ++i)
        n << NumeroDeItem(lista, i);
    return n;
}

} // namespace

class TestArranque : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void init() { BorrarAjustes(); }
    void cleanup() { prueba::reiniciar(); }

    void primerArranque_data();
    void primerArranque();
    void cargaLasVentanasEnOrden();
    void elegirElemento_data();
    void elegirElemento();
    void escribirNoMuestraNada_data();
    void escribirNoMuestraNada();
    void ordenes_data();
    void ordenes();
    void clicEnTodoElAncho_data();
    void clicEnTodoElAncho();
    void marcadoresNoSeAcumulan();
    void renombrarConservaOrdenYSeleccion();
    void selectorInactivoMientrasSeRenombra();
};

void TestArranque::primerArranque_data()
{
    QTest::addColumn<QString>("guardado"); // empty: nothing stored
    QTest::newRow("nothing stored") << QString();
    QTest::newRow("built-in") << QStringLiteral("Interna");
    QTest::newRow("file no longer there") << QStringLiteral("ZXKlingon.lng");
}

// Whatever is stored, a start without a usable file shows the built-in texts.
void TestArranque::primerArranque()
{
    QFETCH(QString, guardado);
    if (!guardado.isEmpty())
        GuardarIdioma(guardado);

    frmTabla *f = prueba::iniciar<frmTabla>();
    QVERIFY(f->isVisible());
    QCOMPARE(f->windowTitle(), QStringLiteral("Zendrix 4.00"));
    QCOMPARE(ArchivoIdioma, guardado.isEmpty() ? QStringLiteral("Interna") : guardado);
    QVERIFY(VentanasCargadas);
    QVERIFY(ListaDisponible);

    QCOMPARE(f->Selector()->count(), 113);
    QCOMPARE(f->Selector()->currentIndex(), 0);
    QCOMPARE(f->Selector()->currentText(), QString::fromUtf8("Hidrógeno"));
    QCOMPARE(caption("lblNum"), QStringLiteral("1"));
    QCOMPARE(caption("lblNombre"), QString::fromUtf8("Hidrógeno"));
    QCOMPARE(etiqueta("lblNombre")->Fondo(), QColor(255, 0, 0));
    QCOMPARE(caption("lblNom"), QStringLiteral("Nombre (1)"));
    QCOMPARE(caption("lblPesAt"), QString::fromUtf8("Masa atómica (2)"));
    QCOMPARE(caption("lblDensidad"), QStringLiteral("Densidad (3)"));
    // The stored choice is read, never written, by a start.
    QCOMPARE(QSettings(QStringLiteral("Zendrix"), QStringLiteral("Zendrix")).value(QStringLiteral("Config/Idioma")).toString(),
             guardado);
}

void TestArranque::cargaLasVentanasEnOrden()
{
    prueba::iniciar<frmTabla>();
    QStringList nombres;
    for (const Ventana *v : Ventana::Cargadas())
        nombres << v->objectName();
    QCOMPARE(nombres, (QStringList{"frmTabla", "frmTabla2", "frmImprimir", "frmGraficas", "frmSeleccionarIdioma"}));
    for (std::size_t i = 0; i < VentanasConForma.size(); ++i)
        QVERIFY2(VentanasConForma[i], qPrintable(nombres[static_cast<int>(i)]));
    for (const Ventana *v : Ventana::Cargadas().mid(1))
        QVERIFY2(!v->isVisible(), qPrintable(v->objectName()));
}

void TestArranque::elegirElemento_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("densidad");
    QTest::addColumn<QColor>("fondo");
    QTest::addColumn<QColor>("letra");
    QTest::newRow("80 liquid") << 80 << QStringLiteral("13,6\r g/cm^3") << QColor(0, 0, 255) << QColor(255, 255, 255);
    QTest::newRow("61 synthetic") << 61 << QStringLiteral("7,22\r g/cm^3") << QColor(0, 255, 0) << QColor(0, 0, 0);
    QTest::newRow("103 unknown") << 103 << QStringLiteral("--\r g/cm^3") << QColor(0, 255, 0) << QColor(0, 0, 0);
    QTest::newRow("43 solid") << 43 << QStringLiteral("11,5\r g/cm^3") << QColor(0, 0, 0) << QColor(255, 255, 255);
}

// Picking an item in the selector shows that element on the card.
void TestArranque::elegirElemento()
{
    QFETCH(int, numero);
    QFETCH(QString, densidad);
    QFETCH(QColor, fondo);
    QFETCH(QColor, letra);
    frmTabla *f = prueba::iniciar<frmTabla>();
    prueba::elegirEnLista(f->Selector(), numero);

    QCOMPARE(caption("lblNum"), QString::number(numero));
    QCOMPARE(caption("lblDen"), densidad);
    QCOMPARE(caption("lblNombre"), NombresElementos[static_cast<std::size_t>(numero)]);
    QCOMPARE(etiqueta("lblNombre")->Fondo(), fondo);
    QCOMPARE(etiqueta("lblNombre")->Letra(), letra);
    QCOMPARE(etiqueta("lblDen")->text(), QString(densidad).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    if (numero == 103) {
        QCOMPARE(caption("lblEbu"), QString::fromUtf8("-- ºC"));
        QCOMPARE(caption("lblVale"), QStringLiteral("--"));
    }
}

void TestArranque::escribirNoMuestraNada_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("tecla"); // 0: the user goes to another window instead
    QTest::newRow("start of a name, Return") << "Pl" << int(Qt::Key_Return);
    QTest::newRow("whole name, Return") << "Plata" << int(Qt::Key_Return);
    QTest::newRow("whole name, Enter") << "Hierro" << int(Qt::Key_Enter);
    QTest::newRow("whole name, another window") << "Hierro" << 0;
}

// Typing into the selector's edit field and ending with a key shows nothing;
// picking from the list afterwards does.
void TestArranque::escribirNoMuestraNada()
{
    QFETCH(QString, texto);
    QFETCH(int, tecla);
    frmTabla *f = prueba::iniciar<frmTabla>();
    QVERIFY(QTest::qWaitForWindowActive(f));
    QComboBox *cbo = f->Selector();
    QTest::mouseClick(cbo->lineEdit(), Qt::LeftButton);
    QVERIFY(cbo->hasFocus());
    QTest::keyClick(cbo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cbo, texto);
    if (tecla) {
        QTest::keyClick(cbo, Qt::Key(tecla));
    } else {
        QTest::mouseClick(f->findChild<Etiqueta *>(QStringLiteral("lblGraficas")), Qt::LeftButton);
        Ventana *graficas = Ventana::Buscar(QStringLiteral("frmGraficas"));
        graficas->activateWindow(); // as a window manager gives the new window the focus
        QVERIFY(QTest::qWaitForWindowActive(graficas));
        QVERIFY(!cbo->hasFocus());
    }
    QCOMPARE(caption("lblNum"), QStringLiteral("1"));
    QCOMPARE(caption("lblNombre"), QString::fromUtf8("Hidrógeno"));

    prueba::elegirEnLista(cbo, 47);
    QCOMPARE(caption("lblNum"), QStringLiteral("47"));
}

void TestArranque::ordenes_data()
{
    QTest::addColumn<QString>("opcion");
    QTest::addColumn<int>("primero");
    QTest::addColumn<int>("segundo");
    QTest::newRow("by name") << QStringLiteral("optNom") << 89 << 13;
    QTest::newRow("by group") << QStringLiteral("optCol") << 1 << 3;
    QTest::newRow("back to number") << QStringLiteral("optNum") << 1 << 2;
}

// An order option refills the selector and shows the first element of the
// new order, whatever was shown before.
void TestArranque::ordenes()
{
    QFETCH(QString, opcion);
    QFETCH(int, primero);
    QFETCH(int, segundo);
    frmTabla *f = prueba::iniciar<frmTabla>();
    QComboBox *cbo = f->Selector();
    prueba::elegirEnLista(cbo, 26);
    QCOMPARE(caption("lblNum"), QStringLiteral("26"));

    auto *o = f->findChild<QAbstractButton *>(opcion);
    QVERIFY(o);
    o->click();
    QCOMPARE(cbo->count(), 113);
    QCOMPARE(NumeroDeItem(cbo, 0), primero);
    QCOMPARE(NumeroDeItem(cbo, 1), segundo);
    QCOMPARE(cbo->currentIndex(), 0);
    QCOMPARE(cbo->lineEdit()->selectedText(), cbo->currentText());
    QCOMPARE(caption("lblNum"), QString::number(primero));
    QCOMPARE(cbo->currentText(), NombresElementos[static_cast<std::size_t>(primero)]);
}

void TestArranque::clicEnTodoElAncho_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("lista");       // the element list the control reorders, if any
    QTest::addColumn<QList<int>>("primeros"); // its first atomic numbers afterwards
    QTest::newRow("main window, by group") << "frmTabla" << "optCol" << "cboElementos" << QList<int>{1, 3, 11};
    QTest::newRow("main window, by name") << "frmTabla" << "optNom" << "cboElementos" << QList<int>{89, 13, 95};
    QTest::newRow("graph window, by group")
        << "frmGraficas" << "optCol" << "cboParaElementos" << QList<int>{1, 3, 11};
    QTest::newRow("blinking on / off") << "frmTabla" << "chkParpadeo" << "" << QList<int>{};
    QTest::newRow("load at start") << "frmSeleccionarIdioma" << "chkCargar" << "" << QList<int>{};
}

// A click near the right end of an option button or a check box, far from
// its circle or box and its text, acts as a click on them does.
void TestArranque::clicEnTodoElAncho()
{
    QFETCH(QString, ventana);
    QFETCH(QString, control);
    QFETCH(QString, lista);
    QFETCH(QList<int>, primeros);
    prueba::iniciar<frmTabla>();
    Ventana *v = Ventana::Buscar(ventana);
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    auto *boton = v->findChild<QAbstractButton *>(control);
    QVERIFY(boton);
    const bool antes = boton->isChecked();
    QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier, QPoint(boton->width() - 2, boton->height() / 2));
    QCOMPARE(boton->isChecked(), !antes);
    if (!lista.isEmpty())
        QCOMPARE(numeros(v->findChild<QComboBox *>(lista)).mid(0, 3), primeros);
}

// Every load resets the captions from the catalogue before marking them.
void TestArranque::marcadoresNoSeAcumulan()
{
    prueba::iniciar<frmTabla>();
    CargarIdioma(QStringLiteral("Interna"), QString());
    CargarIdioma(QStringLiteral("Interna"), QString());
    QCOMPARE(caption("lblNom"), QStringLiteral("Nombre (1)"));
    QCOMPARE(caption("lblDensidad"), QStringLiteral("Densidad (3)"));
    QCOMPARE(caption("lblNAt"), QString::fromUtf8("Nº atómico"));
}

void TestArranque::renombrarConservaOrdenYSeleccion()
{
    frmTabla *f = prueba::iniciar<frmTabla>();
    QComboBox *cbo = f->Selector();
    f->findChild<QAbstractButton *>(QStringLiteral("optCol"))->click();
    cbo->setCurrentIndex(5);
    const QList<int> antes = numeros(cbo);

    NombresElementos[NumeroDeItem(cbo, 5)] = QStringLiteral("Renamed");
    RenombrarLista(cbo);
    QCOMPARE(numeros(cbo), antes);
    QCOMPARE(cbo->currentIndex(), 5);
    QCOMPARE(cbo->currentText(), QStringLiteral("Renamed"));
    QVERIFY(ListaDisponible);
    // The card still shows what it showed: renaming a list picks nothing.
    QCOMPARE(caption("lblNum"), QStringLiteral("1"));
}

// While a list is renamed, its selection changes do not reach the card.
void TestArranque::selectorInactivoMientrasSeRenombra()
{
    frmTabla *f = prueba::iniciar<frmTabla>();
    ListaDisponible = false;
    prueba::elegirEnLista(f->Selector(), 8);
    QCOMPARE(caption("lblNum"), QStringLiteral("1"));
    ListaDisponible = true;
}

QTEST_MAIN(TestArranque)
#include "tst_arranque.moc"
