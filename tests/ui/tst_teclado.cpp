// The program without a mouse, on the offscreen platform: keys pressed into
// the active window walk the controls in reading order, press them as a click
// does, open, close, copy and print, and move the table's focus cell; the
// focus mark shows only once the keyboard has moved the focus. And what a
// screen reader is told in process: roles, names and actions.

#include "EntornoIdiomas.h"
#include "ImpresoraDePrueba.h"

#include "Configuracion.h"
#include "catalogue/TablaPeriodica.h"
#include "printing/Impresion.h"
#include "shell/CajaImagen.h"
#include "shell/Forma.h"
#include "shell/Pulsador.h"
#include "shell/TarjetaElemento.h"
#include "windows/frmTabla2.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace {

// The focus as a name: a cell by its symbol, anything else by its object name.
QString nombreDeFoco()
{
    const QWidget *w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("<none>");
    if (EsCeldaElemento(w))
        return static_cast<const Etiqueta *>(w)->Caption();
    return w->objectName();
}

Ventana *ventana(const QString &nombre)
{
    return Ventana::Buscar(nombre);
}

// What a screen reader reads of a control.
QAccessibleInterface *interfaz(QObject *control)
{
    return QAccessible::queryAccessibleInterface(control);
}

} // namespace

class TestTeclado : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ordenDeTabulacion_data();
    void ordenDeTabulacion();
    void marcaSoloConTeclado();
    void pulsarAbreYDaElFoco_data();
    void pulsarAbreYDaElFoco();
    void teclasDeVentana_data();
    void teclasDeVentana();
    void celdaDeFoco_data();
    void celdaDeFoco();
    void simbolosTecleados_data();
    void simbolosTecleados();
    void espacioBloqueaComoUnClic();
    void opcionesActuanUnaVez_data();
    void opcionesActuanUnaVez();
    void accesible_data();
    void accesible();
    void accionesAccesibles();

private:
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier);
    void tabHasta(const QString &nombre);
    void abrir(const QString &boton, const QString &ventana);
    void enfocarCelda(const QString &simbolo);
    void bajarHasta(int numero);
    frmTabla2 *tabla() const { return static_cast<frmTabla2 *>(ventana(QStringLiteral("frmTabla2"))); }

    frmTabla *m_f = nullptr;
    std::optional<prueba::ImpresoraDePrueba> m_impresora;
    const prueba::AvisoCorto m_avisoCorto;
};

void TestTeclado::initTestCase()
{
    prueba::prepararEntorno();
}

void TestTeclado::init()
{
    m_impresora.emplace();
    m_f = prueba::iniciar<frmTabla>();
    m_f->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
}

void TestTeclado::cleanup()
{
    prueba::reiniciar();
    m_impresora.reset();
}

// A key as the platform delivers it to the window that has the focus.
void TestTeclado::tecla(int k, Qt::KeyboardModifiers m)
{
    QWindow *activa = QGuiApplication::focusWindow();
    QVERIFY(activa);
    QTest::keyClick(activa, Qt::Key(k), m);
}

void TestTeclado::tabHasta(const QString &nombre)
{
    for (int i = 0; i < 60 && nombreDeFoco() != nombre; ++i)
        tecla(Qt::Key_Tab);
    QCOMPARE(nombreDeFoco(), nombre);
}

// A window opened from the main window with the keyboard alone.
void TestTeclado::abrir(const QString &boton, const QString &nombre)
{
    tabHasta(boton);
    tecla(Qt::Key_Space);
    QTRY_COMPARE(QApplication::activeWindow(), ventana(nombre));
}

// Down the main window's selector, which has the focus, to an element.
void TestTeclado::bajarHasta(int numero)
{
    QCOMPARE(nombreDeFoco(), QStringLiteral("cboElementos"));
    for (int i = 0; i < 120 && m_f->Tarjeta()->lblNum->Caption() != QString::number(numero); ++i)
        tecla(Qt::Key_Down);
    QCOMPARE(m_f->Tarjeta()->lblNum->Caption(), QString::number(numero));
}

void TestTeclado::enfocarCelda(const QString &simbolo)
{
    for (const QChar c : simbolo)
        QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
    QTRY_COMPARE(nombreDeFoco(), simbolo);
    // Typed letters further apart than a second start a new symbol.
    QTest::qWait(1100);
}

void TestTeclado::ordenDeTabulacion_data()
{
    QTest::addColumn<QString>("boton"); // the main window's button that opens the window; none for itself
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("orden"); // from the focus the window opens with, once round
    QTest::addColumn<QString>("clic");      // an option chosen with the mouse first, if any

    QTest::newRow("main")
        << QString() << "frmTabla"
        << QStringList{"cboElementos",         "lblImprimir",  "lblIrAWeb", "lblGraficas", "lblCorreo",   "chkParpadeo",
                       "lblSeleccionarIdioma", "picMinimizar", "picCerrar", "shpCopiar",   "lblVerTabla", "optNum"}
        << QString();
    QTest::newRow("main, Nombre clicked")
        << QString() << "frmTabla"
        << QStringList{"cboElementos",         "lblImprimir",  "lblIrAWeb", "lblGraficas", "lblCorreo",   "chkParpadeo",
                       "lblSeleccionarIdioma", "picMinimizar", "picCerrar", "shpCopiar",   "lblVerTabla", "optNom"}
        << "optNom";
    QTest::newRow("table") << "lblVerTabla"
                           << "frmTabla2"
                           << QStringList{"H", "lblImprimirTabla", "optTodos", "lblImprimir", "picCerrar", "lblGrupo"}
                           << QString();
    QTest::newRow("table, Gases clicked")
        << "lblVerTabla"
        << "frmTabla2" << QStringList{"H", "lblImprimirTabla", "optGases", "lblImprimir", "picCerrar", "lblGrupo"}
        << "optGases";
    QTest::newRow("print") << "lblImprimir"
                           << "frmImprimir" << QStringList{"txtSup", "txtLat", "lblImprimir", "shpCopiar", "picCerrar"}
                           << QString();
    QTest::newRow("graphs") << "lblGraficas"
                            << "frmGraficas"
                            << QStringList{"cboLista", "optNum", "picCerrar", "shpCopiar", "lblImprimirGrafica"}
                            << QString();
    QTest::newRow("graphs, Grupo clicked")
        << "lblGraficas"
        << "frmGraficas" << QStringList{"cboLista", "optCol", "picCerrar", "shpCopiar", "lblImprimirGrafica"}
        << "optCol";
    QTest::newRow("language") << "lblSeleccionarIdioma"
                              << "frmSeleccionarIdioma"
                              << QStringList{"fleArchivosLNG", "lblCargarIdioma", "lblColaborar", "chkCargar",
                                             "picCerrar"}
                              << QString();
}

// Tab runs through a window's controls as they read, top to bottom and left
// to right, a frame's options as one stop, at the option chosen (by the
// mouse too), whichever way Tab enters it; Shift+Tab runs back.
void TestTeclado::ordenDeTabulacion()
{
    QFETCH(QString, boton);
    QFETCH(QString, nombre);
    QFETCH(QStringList, orden);
    QFETCH(QString, clic);
    if (!boton.isEmpty())
        abrir(boton, nombre);
    if (!clic.isEmpty())
        QTest::mouseClick(ventana(nombre)->findChild<Opcion *>(clic), Qt::LeftButton);
    QCOMPARE(nombreDeFoco(), orden.first());
    // Backwards first, before the focus has ever been in a frame of options.
    QStringList atras{nombreDeFoco()};
    for (qsizetype i = 0; i < orden.size(); ++i) {
        tecla(Qt::Key_Backtab);
        atras << nombreDeFoco();
    }
    std::reverse(atras.begin(), atras.end());
    QCOMPARE(atras, orden + QStringList{orden.first()});
    QStringList vistos{nombreDeFoco()};
    for (qsizetype i = 0; i < orden.size(); ++i) {
        tecla(Qt::Key_Tab);
        vistos << nombreDeFoco();
    }
    QCOMPARE(vistos, orden + QStringList{orden.first()});
}

// A mouse user sees no mark: a click gives the label-buttons no focus, and
// the window's focus shows nothing until a key moves it.
void TestTeclado::marcaSoloConTeclado()
{
    QWidget *imprimir = m_f->findChild<QWidget *>(QStringLiteral("lblImprimir"));
    const QImage antes = imprimir->grab().toImage();
    QTest::mouseClick(m_f->findChild<QWidget *>(QStringLiteral("lblGraficas")), Qt::LeftButton);
    QTRY_VERIFY(ventana(QStringLiteral("frmGraficas"))->isVisible());
    m_f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_f));
    QCOMPARE(nombreDeFoco(), QStringLiteral("cboElementos"));
    QVERIFY(!ModoTeclado(m_f));

    tecla(Qt::Key_Tab);
    QCOMPARE(nombreDeFoco(), QStringLiteral("lblImprimir"));
    const QImage marcada = imprimir->grab().toImage();
    QVERIFY(marcada != antes);
    // The mark is a dotted rectangle in the caption's colour, two pixels
    // inside the box: its top and bottom lines run dot by dot from side to
    // side, counted where the caption does not show already.
    const QRgb verde = qRgb(0, 255, 0);
    for (const int y : {2, marcada.height() - 3}) {
        QList<int> puntos;
        for (int x = 0; x < marcada.width(); ++x)
            if (marcada.pixel(x, y) == verde && antes.pixel(x, y) != verde)
                puntos << x;
        const QString visto = QStringLiteral("row %1: %2 dots").arg(y).arg(puntos.size());
        QVERIFY2(puntos.size() > marcada.width() / 4 && puntos.size() < marcada.width() / 2, qPrintable(visto));
        QVERIFY2(puntos.first() <= 5 && puntos.last() >= marcada.width() - 6, qPrintable(visto));
    }
    tecla(Qt::Key_Backtab);
    QCOMPARE(imprimir->grab().toImage(), antes);
}

void TestTeclado::pulsarAbreYDaElFoco_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("table, Space") << "lblVerTabla" << int(Qt::Key_Space) << "frmTabla2";
    QTest::newRow("print, Return") << "lblImprimir" << int(Qt::Key_Return) << "frmImprimir";
    QTest::newRow("graphs, Enter") << "lblGraficas" << int(Qt::Key_Enter) << "frmGraficas";
    QTest::newRow("language, Space") << "lblSeleccionarIdioma" << int(Qt::Key_Space) << "frmSeleccionarIdioma";
}

// Space and Return press a label-button as a click does; the window it
// opens takes the keyboard, its focus marked at once.
void TestTeclado::pulsarAbreYDaElFoco()
{
    QFETCH(QString, boton);
    QFETCH(int, tecla);
    QFETCH(QString, nombre);
    bajarHasta(26);
    tabHasta(boton);
    this->tecla(tecla, tecla == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    Ventana *v = ventana(nombre);
    QTRY_COMPARE(QApplication::activeWindow(), v);
    QVERIFY(ModoTeclado(v));
    QVERIFY(v->isAncestorOf(QApplication::focusWidget()));
    for (const Ventana *otra : Ventana::Cargadas())
        QCOMPARE(otra->isVisible(), otra == m_f || otra == v);
    if (nombre == QLatin1String("frmImprimir"))
        QCOMPARE(v->Tarjeta()->lblNum->Caption(), QStringLiteral("26"));
}

void TestTeclado::teclasDeVentana_data()
{
    QTest::addColumn<QString>("boton"); // opens the window from the main one; none for the main window
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QKeySequence>("teclas");
    QTest::addColumn<QString>("efecto");

    QTest::newRow("main: Escape does not end") << ""
                                               << "frmTabla" << QKeySequence(Qt::Key_Escape) << "nothing";
    QTest::newRow("main: Ctrl+C copies the card") << ""
                                                  << "frmTabla" << QKeySequence(QKeySequence::Copy) << "copies";
    QTest::newRow("main: Ctrl+P opens the print window")
        << ""
        << "frmTabla" << QKeySequence(QKeySequence::Print) << "opens print";
    for (const char *v : {"frmTabla2", "frmImprimir", "frmGraficas", "frmSeleccionarIdioma"}) {
        const char *boton = qstrcmp(v, "frmTabla2") == 0     ? "lblVerTabla"
                            : qstrcmp(v, "frmImprimir") == 0 ? "lblImprimir"
                            : qstrcmp(v, "frmGraficas") == 0 ? "lblGraficas"
                                                             : "lblSeleccionarIdioma";
        QTest::addRow("%s: Escape closes", v) << boton << v << QKeySequence(Qt::Key_Escape) << "closes";
    }
    QTest::newRow("graphs: Ctrl+C copies") << "lblGraficas"
                                           << "frmGraficas" << QKeySequence(QKeySequence::Copy) << "copies";
    QTest::newRow("print: Ctrl+C copies") << "lblImprimir"
                                          << "frmImprimir" << QKeySequence(QKeySequence::Copy) << "copies";
    QTest::newRow("table: Ctrl+P prints the table") << "lblVerTabla"
                                                    << "frmTabla2" << QKeySequence(QKeySequence::Print) << "prints";
    QTest::newRow("graphs: Ctrl+P prints") << "lblGraficas"
                                           << "frmGraficas" << QKeySequence(QKeySequence::Print) << "prints";
    QTest::newRow("print: Ctrl+P prints") << "lblImprimir"
                                          << "frmImprimir" << QKeySequence(QKeySequence::Print) << "prints";
    QTest::newRow("language: Ctrl+P nothing")
        << "lblSeleccionarIdioma"
        << "frmSeleccionarIdioma" << QKeySequence(QKeySequence::Print) << "nothing";
}

// Escape closes a secondary window as its close picture does; Ctrl+C copies
// where a copy circle is, as the circle does; Ctrl+P does what the print
// button does.
void TestTeclado::teclasDeVentana()
{
    QFETCH(QString, boton);
    QFETCH(QString, nombre);
    QFETCH(QKeySequence, teclas);
    QFETCH(QString, efecto);
    Ventana *v = ventana(nombre);
    if (!boton.isEmpty())
        abrir(boton, nombre);
    // Where the focus is on a text field, Ctrl+C copies its text instead.
    if (efecto == QLatin1String("copies"))
        tabHasta(QStringLiteral("picCerrar"));
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    const QKeyCombination combinacion = teclas[0];
    tecla(combinacion.key(), combinacion.keyboardModifiers());

    QTRY_COMPARE(v->isVisible(), efecto != QLatin1String("closes"));
    QCOMPARE(!QGuiApplication::clipboard()->image().isNull(), efecto == QLatin1String("copies"));
    // A job starts at the press and reaches the queue off the interface thread.
    QCOMPARE(TrabajoDeImpresionEnCurso() || !m_impresora->servicio->Entregas().isEmpty(),
             efecto == QLatin1String("prints"));
    if (efecto == QLatin1String("prints"))
        QTRY_COMPARE(m_impresora->servicio->Entregas().size(), 1);
    QCOMPARE(ventana(QStringLiteral("frmImprimir"))->isVisible(),
             efecto == QLatin1String("opens print") ||
                 (nombre == QLatin1String("frmImprimir") && efecto != QLatin1String("closes")));
    QVERIFY(!ProgramaTerminado());
    // The card's picture, composed as the copy circle composes it.
    if (nombre == QLatin1String("frmTabla") && efecto == QLatin1String("copies"))
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(348, 164));
}

void TestTeclado::celdaDeFoco_data()
{
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QString>("desde");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("hasta");

    QTest::newRow("H, Right: past the empty row to He") << ""
                                                        << "H" << int(Qt::Key_Right) << "He";
    QTest::newRow("He, Down: Ne") << ""
                                  << "He" << int(Qt::Key_Down) << "Ne";
    QTest::newRow("Kr, Right: the row's end stays") << ""
                                                    << "Kr" << int(Qt::Key_Right) << "Kr";
    QTest::newRow("B, Left: past the gap to Be") << ""
                                                 << "B" << int(Qt::Key_Left) << "Be";
    QTest::newRow("Tl, Down: past 113 to Dy") << ""
                                              << "Tl" << int(Qt::Key_Down) << "Dy";
    QTest::newRow("Rf, Down: into the lanthanides") << ""
                                                    << "Rf" << int(Qt::Key_Down) << "La";
    QTest::newRow("La, Down: the actinides") << ""
                                             << "La" << int(Qt::Key_Down) << "Ac";
    QTest::newRow("La, Up: out of the lanthanides") << ""
                                                    << "La" << int(Qt::Key_Up) << "Rf";
    QTest::newRow("Lu, Up: past empty period 7") << ""
                                                 << "Lu" << int(Qt::Key_Up) << "Rn";
    QTest::newRow("Fr, Down: the nearest below") << ""
                                                 << "Fr" << int(Qt::Key_Down) << "La";
    QTest::newRow("Fe, Home: first of the row") << ""
                                                << "Fe" << int(Qt::Key_Home) << "K";
    QTest::newRow("Fe, End: last of the row") << ""
                                              << "Fe" << int(Qt::Key_End) << "Kr";
    QTest::newRow("Ac, Up: La") << ""
                                << "Ac" << int(Qt::Key_Up) << "La";
    QTest::newRow("gases: H, Down to N") << "optGases"
                                         << "H" << int(Qt::Key_Down) << "N";
    QTest::newRow("gases: Ne, Left past hidden cells") << "optGases"
                                                       << "Ne" << int(Qt::Key_Left) << "F";
}

// The arrows, Home and End move the focus cell to the nearest shown element
// that way; moving it does what the mouse passing over the cell does.
void TestTeclado::celdaDeFoco()
{
    QFETCH(QString, filtro);
    QFETCH(QString, desde);
    QFETCH(int, tecla);
    QFETCH(QString, hasta);
    abrir(QStringLiteral("lblVerTabla"), QStringLiteral("frmTabla2"));
    if (!filtro.isEmpty()) {
        QTest::mouseClick(tabla()->findChild<Opcion *>(filtro), Qt::LeftButton);
        tabHasta(QStringLiteral("H"));
    }
    enfocarCelda(desde);
    this->tecla(tecla);
    QCOMPARE(nombreDeFoco(), hasta);
    const int numero = Tag(QApplication::focusWidget()).toInt();
    QCOMPARE(tabla()->CeldaFoco(), numero);
    QCOMPARE(tabla()->Tarjeta()->lblNum->Caption(), QString::number(numero));
    QCOMPARE(tabla()->Tarjeta()->lblNombre->Caption(), NombresElementos[std::size_t(numero)]);
}

void TestTeclado::simbolosTecleados_data()
{
    QTest::addColumn<QString>("letras"); // '|' waits longer than a second
    QTest::addColumn<QString>("hasta");
    QTest::newRow("F then e: Fe") << "Fe"
                                  << "Fe";
    QTest::newRow("lower case: fe") << "fe"
                                    << "Fe";
    QTest::newRow("H alone") << "H"
                             << "H";
    QTest::newRow("three letters: Uub") << "uub"
                                        << "Uub";
    QTest::newRow("a start of symbols: Uu, the first") << "uu"
                                                       << "Uun";
    QTest::newRow("no symbol: the last letter anew, then none") << "xq"
                                                                << "Xe";
    QTest::newRow("H, a pause, e: a new symbol") << "h|e"
                                                 << "Eu";
}

// Typing the letters of a symbol within a second goes to that element.
void TestTeclado::simbolosTecleados()
{
    QFETCH(QString, letras);
    QFETCH(QString, hasta);
    abrir(QStringLiteral("lblVerTabla"), QStringLiteral("frmTabla2"));
    for (const QChar c : letras) {
        if (c == QLatin1Char('|'))
            QTest::qWait(1100);
        else
            QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
    }
    QCOMPARE(nombreDeFoco(), hasta.isEmpty() ? QStringLiteral("H") : hasta);
}

// Space and Return lock and unlock as a click does: the box keeps the locked
// element while the focus moves on, and screen readers hear it selected.
void TestTeclado::espacioBloqueaComoUnClic()
{
    abrir(QStringLiteral("lblVerTabla"), QStringLiteral("frmTabla2"));
    Forma *marco = tabla()->findChild<Forma *>(QStringLiteral("shpSeleccionado"));
    Etiqueta *info = tabla()->findChild<Etiqueta *>(QStringLiteral("lblInfo"));
    enfocarCelda(QStringLiteral("Fe"));
    tecla(Qt::Key_Space);
    QVERIFY(!marco->isHidden());
    QCOMPARE(marco->geometry(), tabla()->lbl(26)->geometry());
    QCOMPARE(info->Caption(), Textos[51]);
    QVERIFY(interfaz(tabla()->lbl(26))->state().selected);

    tecla(Qt::Key_Right);
    QCOMPARE(nombreDeFoco(), QStringLiteral("Co"));
    QCOMPARE(tabla()->Tarjeta()->lblNum->Caption(), QStringLiteral("26"));
    tecla(Qt::Key_Return);
    QCOMPARE(marco->geometry(), tabla()->lbl(27)->geometry());
    QCOMPARE(tabla()->Tarjeta()->lblNum->Caption(), QStringLiteral("27"));
    QVERIFY(!interfaz(tabla()->lbl(26))->state().selected);
    tecla(Qt::Key_Return);
    QVERIFY(marco->isHidden());
    QCOMPARE(info->Caption(), Textos[50]);
    QVERIFY(!interfaz(tabla()->lbl(27))->state().selected);
}

void TestTeclado::opcionesActuanUnaVez_data()
{
    QTest::addColumn<QString>("manera");
    QTest::newRow("click") << "click";
    QTest::newRow("click on the selected one") << "click again";
    QTest::newRow("arrow key in the frame") << "arrow";
    QTest::newRow("Space on the selected one") << "space";
    QTest::newRow("screen reader's Toggle") << "toggle";
}

// However an option is chosen, it acts once: the filter shows the gases and
// unlocks the box.
void TestTeclado::opcionesActuanUnaVez()
{
    QFETCH(QString, manera);
    abrir(QStringLiteral("lblVerTabla"), QStringLiteral("frmTabla2"));
    Opcion *todos = tabla()->findChild<Opcion *>(QStringLiteral("optTodos"));
    Opcion *gases = tabla()->findChild<Opcion *>(QStringLiteral("optGases"));
    Forma *marco = tabla()->findChild<Forma *>(QStringLiteral("shpSeleccionado"));
    if (manera == QLatin1String("click again") || manera == QLatin1String("space"))
        QTest::mouseClick(gases, Qt::LeftButton);
    enfocarCelda(QStringLiteral("H"));
    tecla(Qt::Key_Space);
    QVERIFY(!marco->isHidden());

    QSignalSpy eligeTodos(todos, &Opcion::Elegida);
    QSignalSpy eligeGases(gases, &Opcion::Elegida);
    if (manera.startsWith(QLatin1String("click"))) {
        QTest::mouseClick(gases, Qt::LeftButton);
    } else if (manera == QLatin1String("toggle")) {
        interfaz(gases)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    } else {
        tabHasta(manera == QLatin1String("space") ? QStringLiteral("optGases") : QStringLiteral("optTodos"));
        tecla(manera == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Right);
    }
    QCOMPARE(eligeGases.count(), 1);
    QCOMPARE(eligeTodos.count(), 0);
    QVERIFY(gases->isChecked());
    QVERIFY(marco->isHidden());
    QList<int> visibles;
    for (const Celda &c : Celdas())
        if (!tabla()->lbl(c.numero)->isHidden())
            visibles << c.numero;
    QCOMPARE(visibles, (QList<int>{1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86}));
}

void TestTeclado::accesible_data()
{
    QTest::addColumn<QString>("idioma"); // empty: the built-in Spanish
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("control"); // a cell by its atomic number
    QTest::addColumn<int>("papel");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("descripcion");
    QTest::addColumn<QStringList>("acciones");

    const QStringList pulsar{QAccessibleActionInterface::pressAction()};
    const QStringList alternar{QAccessibleActionInterface::toggleAction()};
    const QStringList ninguna;
    auto fila = [](const char *nombre) -> QTestData & { return QTest::newRow(nombre) << QString(); };
    fila("main window") << "frmTabla"
                        << "" << int(QAccessible::Window) << "Zendrix 4.00"
                        << "" << ninguna;
    fila("close") << "frmTabla"
                  << "picCerrar" << int(QAccessible::Button) << "Cerrar"
                  << "" << pulsar;
    fila("minimise") << "frmTabla"
                     << "picMinimizar" << int(QAccessible::Button) << "Minimizar"
                     << "" << pulsar;
    fila("copy") << "frmTabla"
                 << "shpCopiar" << int(QAccessible::Button) << "Copiar"
                 << "" << pulsar;
    fila("label-button on two lines") << "frmTabla"
                                      << "lblVerTabla" << int(QAccessible::Button) << "MOSTRAR TABLA"
                                      << "" << pulsar;
    fila("link") << "frmTabla"
                 << "lblIrAWeb" << int(QAccessible::Link) << ZENDRIX_WEB << QStringLiteral(ZENDRIX_WEB).toUpper()
                 << pulsar;
    fila("selector by its caption") << "frmTabla"
                                    << "cboElementos" << int(QAccessible::ComboBox)
                                    << QString::fromUtf8("Elementos: Hidrógeno") << ""
                                    << QStringList{QAccessibleActionInterface::showMenuAction()};
    fila("boiling point with its caption") << "frmTabla"
                                           << "lblEbu" << int(QAccessible::StaticText)
                                           << QString::fromUtf8("P. de ebullición: -252,7 ºC") << "" << ninguna;
    fila("density on one line") << "frmTabla"
                                << "lblDen" << int(QAccessible::StaticText) << "Densidad (3): 0,071 g/cm^3"
                                << "" << ninguna;
    fila("order option") << "frmTabla"
                         << "optCol" << int(QAccessible::RadioButton) << "Grupo (columnas)"
                         << "" << alternar;
    fila("blink check box") << "frmTabla"
                            << "chkParpadeo" << int(QAccessible::CheckBox) << "On / Off"
                            << "Parpadeo de los marcos" << alternar;
    fila("table window") << "frmTabla2"
                         << "" << int(QAccessible::Window) << "Zendrix"
                         << "" << ninguna;
    fila("iron's cell") << "frmTabla2"
                        << "26" << int(QAccessible::Cell) << "Hierro, Fe, 26" << QString::fromUtf8("Sólido, Metal")
                        << pulsar;
    fila("helium's cell") << "frmTabla2"
                          << "2" << int(QAccessible::Cell) << "Helio, He, 2"
                          << "Gaseoso, Gas noble" << pulsar;
    fila("a group header") << "frmTabla2"
                           << "lblGrupo" << int(QAccessible::Button) << "IA"
                           << "" << pulsar;
    fila("filter") << "frmTabla2"
                   << "optGases" << int(QAccessible::RadioButton) << "Gases"
                   << "" << alternar;
    fila("top margin") << "frmImprimir"
                       << "txtSup" << int(QAccessible::EditableText) << "Margen superior"
                       << "" << QStringList();
    fila("side margin") << "frmImprimir"
                        << "txtLat" << int(QAccessible::EditableText) << "Margen lateral"
                        << "" << QStringList();
    fila("print window") << "frmImprimir"
                         << "" << int(QAccessible::Window) << "Imprimir"
                         << "" << ninguna;
    fila("property list") << "frmGraficas"
                          << "cboLista" << int(QAccessible::ComboBox) << "Mostrar...: Densidad"
                          << "" << QStringList{QAccessibleActionInterface::showMenuAction()};
    fila("language window") << "frmSeleccionarIdioma"
                            << "" << int(QAccessible::Window) << "Elegir idioma"
                            << "" << ninguna;
    fila("language files") << "frmSeleccionarIdioma"
                           << "fleArchivosLNG" << int(QAccessible::List) << "Archivos de idioma"
                           << "" << QStringList();
    const char *ingles = "ZXEnglish.lng";
    QTest::newRow("English: close") << ingles << "frmTabla"
                                    << "picCerrar" << int(QAccessible::Button) << "Close"
                                    << "" << pulsar;
    QTest::newRow("English: iron's cell") << ingles << "frmTabla2"
                                          << "26" << int(QAccessible::Cell) << "Iron, Fe, 26"
                                          << "Solid, Metal" << pulsar;
    QTest::newRow("English: language window") << ingles << "frmSeleccionarIdioma"
                                              << "" << int(QAccessible::Window) << "Choose language"
                                              << "" << ninguna;
}

// Every control is named in the current language, with its role and its
// actions.
void TestTeclado::accesible()
{
    QFETCH(QString, idioma);
    QFETCH(QString, ventana);
    QFETCH(QString, control);
    QFETCH(int, papel);
    QFETCH(QString, nombre);
    QFETCH(QString, descripcion);
    QFETCH(QStringList, acciones);
    if (!idioma.isEmpty()) {
        if (!QFile::exists(QDir(prueba::carpetaIdiomas()).filePath(idioma)))
            prueba::copiarIncluido(idioma);
        CargarIdioma(idioma, QString());
    }
    Ventana *v = ::ventana(ventana);
    QObject *objeto = v;
    if (control.toInt() > 0)
        objeto = tabla()->lbl(control.toInt());
    else if (!control.isEmpty())
        objeto = v->findChild<QObject *>(control);
    QVERIFY(objeto);
    QAccessibleInterface *i = interfaz(objeto);
    QVERIFY(i);
    QCOMPARE(int(i->role()), papel);
    QCOMPARE(i->text(QAccessible::Name), nombre);
    QCOMPARE(i->text(QAccessible::Description), descripcion);
    const QStringList tiene = i->actionInterface() ? i->actionInterface()->actionNames() : QStringList();
    for (const QString &a : acciones)
        QVERIFY2(tiene.contains(a), qPrintable(tiene.join(QLatin1Char(','))));
    if (acciones.isEmpty())
        QVERIFY(!tiene.contains(QAccessibleActionInterface::pressAction()));
}

// A screen reader's actions do what a click does: Press opens a window and
// presses the close picture; Toggle on a check box does what ticking does.
void TestTeclado::accionesAccesibles()
{
    GuardarIdioma(QStringLiteral("ZXEnglish.lng"));
    interfaz(m_f->findChild<QObject *>(QStringLiteral("lblGraficas")))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(ventana(QStringLiteral("frmGraficas"))->isVisible());
    interfaz(ventana(QStringLiteral("frmGraficas"))->findChild<QObject *>(QStringLiteral("picCerrar")))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!ventana(QStringLiteral("frmGraficas"))->isVisible());

    QObject *cargar =
        ventana(QStringLiteral("frmSeleccionarIdioma"))->findChild<QObject *>(QStringLiteral("chkCargar"));
    interfaz(cargar)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!static_cast<Casilla *>(cargar)->isChecked());
    QCOMPARE(LeerIdiomaGuardado(), QStringLiteral("Interna"));
}

QTEST_MAIN(TestTeclado)
#include "tst_teclado.moc"
