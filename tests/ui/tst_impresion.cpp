// The print jobs as a user starts them from the windows, drawn on recording
// surfaces for a print service of the test's own: the print window filled by
// IMPRIMIR on the main and table windows, the sheet printed again and at
// other margins, typed with a comma or a point, the graph page from the
// graph window, each job's title, the error box of a failed job, which is
// abandoned, and a print server that holds its answer back: the windows
// keep running, the wait is bounded, and a late answer prints nothing.

#include "CajaMensaje.h"
#include "EntornoIdiomas.h"
#include "ImpresoraDePrueba.h"
#include "pages/ErrorImpresion.h"
#include "windows/frmGraficas.h"
#include "windows/frmImprimir.h"
#include "windows/frmTabla2.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryFile>

using Trazo = SuperficieGrabada::Trazo;
using TipoTrazo = SuperficieGrabada::Tipo;

class TestImpresion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void init();
    void cleanup();

    void prepararImpresion_data();
    void prepararImpresion();
    void idiomaTraduceEstadoYTipo();
    void nombreRepetidoNoPrestaElTipo();
    void imprimirOtraVezYMoverLaHoja();
    void margenesConComaOPunto_data();
    void margenesConComaOPunto();
    void errorAbandonaElTrabajo_data();
    void errorAbandonaElTrabajo();
    void errorEnElIdioma_data();
    void errorEnElIdioma();
    void carpetaTemporalSinEscribir();
    void servidorQueNoResponde();
    void entregaTardiaNoLlegaALaCola();
    void grafica_data();
    void grafica();
    void tituloDelTrabajo_data();
    void tituloDelTrabajo();

private:
    void mostrarEnPrincipal(int numero);
    void mostrarEnTabla(int numero);
    void clic(QWidget *w);
    void imprimirDesde(const QString &ventana);
    void escribirMargenes(const QString &superior, const QString &lateral);
    QList<std::shared_ptr<SuperficieGrabada>> &paginas() { return m_impresora->paginas; }
    prueba::ServicioDePrueba &servicio() { return *m_impresora->servicio; }
    QStringList textos(const SuperficieGrabada &s) const;
    Etiqueta *etiqueta(const Ventana *v, const char *nombre) const
    {
        return v->findChild<Etiqueta *>(QLatin1String(nombre));
    }

    frmTabla *m_principal = nullptr;
    frmImprimir *m_imprimir = nullptr;
    std::unique_ptr<prueba::ImpresoraDePrueba> m_impresora;
};

void TestImpresion::init()
{
    m_impresora = std::make_unique<prueba::ImpresoraDePrueba>();
    m_principal = prueba::iniciar<frmTabla>();
    m_imprimir = qobject_cast<frmImprimir *>(Ventana::Buscar(QStringLiteral("frmImprimir")));
    QVERIFY(m_principal && m_imprimir);
}

void TestImpresion::cleanup()
{
    m_impresora.reset();
    QLocale::setDefault(QLocale::c());
    prueba::reiniciar();
}

void TestImpresion::clic(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
}

// Down the selector with the arrow key, as a user reaches an element.
void TestImpresion::mostrarEnPrincipal(int numero)
{
    QComboBox *cbo = m_principal->Selector();
    const int objetivo = cbo->findData(numero);
    QVERIFY(objetivo >= 0);
    while (cbo->currentIndex() != objetivo)
        QTest::keyClick(cbo, cbo->currentIndex() < objetivo ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(m_principal->Tarjeta()->lblNum->Caption(), QString::number(numero));
}

// The mouse over the element's cell.
void TestImpresion::mostrarEnTabla(int numero)
{
    auto *tabla = qobject_cast<frmTabla2 *>(Ventana::Buscar(QStringLiteral("frmTabla2")));
    Etiqueta *celda = tabla->lbl(numero);
    prueba::moverRaton(celda, QPoint(5, 5));
    QCOMPARE(tabla->Tarjeta()->lblNum->Caption(), QString::number(numero));
}

void TestImpresion::imprimirDesde(const QString &ventana)
{
    clic(etiqueta(Ventana::Buscar(ventana), "lblImprimir"));
}

QStringList TestImpresion::textos(const SuperficieGrabada &s) const
{
    QStringList t;
    for (const Trazo &trazo : s.Textos())
        t << trazo.texto;
    return t;
}

void TestImpresion::prepararImpresion_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QList<int>>("numeros"); // shown and sent to the print window in turn
    QTest::addColumn<QString>("estado");
    QTest::addColumn<QString>("tagEstado");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("tagTipo");
    QTest::addColumn<QString>("densidad");

    QTest::newRow("hydrogen from the main window") << "frmTabla" << QList<int>{1} << "Gaseoso"
                                                   << "14"
                                                   << "No metal"
                                                   << "107"
                                                   << "0,071 g/cm^3";
    QTest::newRow("helium after iron, from the table") << "frmTabla2" << QList<int>{26, 2} << "Gaseoso"
                                                       << "14"
                                                       << "Gas noble"
                                                       << "109"
                                                       << "0,126 g/cm^3";
    QTest::newRow("a solid metal from the main window") << "frmTabla" << QList<int>{26} << "Sólido"
                                                        << "16"
                                                        << "Metal"
                                                        << "106"
                                                        << "7,86 g/cm^3";
    QTest::newRow("a semimetal from the table") << "frmTabla2" << QList<int>{5} << "Sólido"
                                                << "16"
                                                << "Semimetal"
                                                << "108"
                                                << "2,34 g/cm^3";
    QTest::newRow("a synthetic element from the table") << "frmTabla2" << QList<int>{61} << "Sintético"
                                                        << "17"
                                                        << "Metal"
                                                        << "106"
                                                        << "7,22 g/cm^3";
    QTest::newRow("a liquid after a semimetal, from the main window") << "frmTabla" << QList<int>{5, 80} << "Líquido"
                                                                      << "15"
                                                                      << "Metal"
                                                                      << "106"
                                                                      << "13,6 g/cm^3";
}

// IMPRIMIR shows the print window with the calling window's element, its
// state and kind (with their text numbers as Tags) and the density on one line.
void TestImpresion::prepararImpresion()
{
    QFETCH(QString, ventana);
    QFETCH(QList<int>, numeros);
    QFETCH(QString, estado);
    QFETCH(QString, tagEstado);
    QFETCH(QString, tipo);
    QFETCH(QString, tagTipo);
    QFETCH(QString, densidad);
    for (const int n : numeros) {
        if (ventana == QLatin1String("frmTabla"))
            mostrarEnPrincipal(n);
        else
            mostrarEnTabla(n);
        imprimirDesde(ventana);
    }
    QVERIFY(m_imprimir->isVisible());
    const TarjetaElemento *t = m_imprimir->Tarjeta();
    QCOMPARE(t->lblNum->Caption(), QString::number(numeros.last()));
    QCOMPARE(t->lblNombre->Caption(), NombresElementos[static_cast<std::size_t>(numeros.last())]);
    QCOMPARE(m_imprimir->lblEstado()->Caption(), estado);
    QCOMPARE(Tag(m_imprimir->lblEstado()), tagEstado);
    QCOMPARE(m_imprimir->lblPropiedades()->Caption(), tipo);
    QCOMPARE(Tag(m_imprimir->lblPropiedades()), tagTipo);
    QCOMPARE(t->lblDen->Caption(), densidad);
    // The name keeps the window's own dark blue, and its label stays
    // transparent: the state colour is kept but not shown behind the name.
    QCOMPARE(t->lblNombre->Letra(), QColor(0, 0, 192));
    const QImage nombre = m_imprimir->grab(t->lblNombre->geometry()).toImage();
    const QRgb estadoColor = t->lblNombre->Fondo().rgb();
    int pintados = 0;
    for (int y = 0; y < nombre.height(); ++y)
        for (int x = 0; x < nombre.width(); ++x)
            pintados += nombre.pixel(x, y) == estadoColor;
    QVERIFY2(pintados < nombre.width() * nombre.height() / 4, qPrintable(QString::number(pintados)));
    QVERIFY(paginas().isEmpty());
}

// The Tags bring the state and kind into a language loaded afterwards.
void TestImpresion::idiomaTraduceEstadoYTipo()
{
    imprimirDesde(QStringLiteral("frmTabla"));
    prueba::copiarIncluido(QStringLiteral("ZXEnglish.lng"));
    CargarIdioma(QStringLiteral("ZXEnglish.lng"), QString());
    QCOMPARE(m_imprimir->lblEstado()->Caption(), QStringLiteral("Gas"));
    QCOMPARE(m_imprimir->lblPropiedades()->Caption(), QStringLiteral("Non-metal"));
    QCOMPARE(m_imprimir->Tarjeta()->lblNombre->Caption(), QStringLiteral("Hydrogen"));
    QCOMPARE(etiqueta(m_imprimir, "lblEstado2")->Caption(), QStringLiteral("State"));
    QCOMPARE(m_imprimir->Tarjeta()->lblDen->Caption(), QStringLiteral("0,071 g/cm^3"));
}

// With a language that gives helium hydrogen's name, helium's sheet still
// reads noble gas: the kind comes from the element's own cell.
void TestImpresion::nombreRepetidoNoPrestaElTipo()
{
    prueba::escribir(QStringLiteral("ZXRepetido.lng"),
                     prueba::cabecera("Repetido", "[ELEMENTS]\r\n1=Hidro\r\n2=Hidro\r\n"
                                                  "[STRINGS]\r\n107=Nonmetal\r\n109=Noble\r\n"));
    CargarIdioma(QStringLiteral("ZXRepetido.lng"), QString());
    mostrarEnTabla(2);
    imprimirDesde(QStringLiteral("frmTabla2"));
    QCOMPARE(m_imprimir->Tarjeta()->lblNombre->Caption(), QStringLiteral("Hidro"));
    QCOMPARE(m_imprimir->lblPropiedades()->Caption(), QStringLiteral("Noble"));
    QCOMPARE(Tag(m_imprimir->lblPropiedades()), QStringLiteral("109"));
}

// IMPRIMIR twice prints the same page on two fresh surfaces; new margins move
// the whole sheet and nothing else.
void TestImpresion::imprimirOtraVezYMoverLaHoja()
{
    mostrarEnPrincipal(26);
    imprimirDesde(QStringLiteral("frmTabla"));
    imprimirDesde(QStringLiteral("frmImprimir"));
    imprimirDesde(QStringLiteral("frmImprimir"));
    QLineEdit *sup = m_imprimir->txtSup();
    QTest::keyClick(sup, Qt::Key_End);
    QTest::keyClick(sup, Qt::Key_Backspace);
    QTest::keyClicks(sup, QStringLiteral("5"));
    imprimirDesde(QStringLiteral("frmImprimir"));

    QCOMPARE(paginas().size(), 3);
    const QList<Trazo> &a = paginas()[0]->Trazos();
    const QList<Trazo> &b = paginas()[1]->Trazos();
    const QList<Trazo> &c = paginas()[2]->Trazos();
    QCOMPARE(a.last().tipo, TipoTrazo::Fin);
    QCOMPARE(a.size(), b.size());
    QCOMPARE(a.size(), c.size());
    QVERIFY(textos(*paginas()[0]).contains(QStringLiteral("Hierro")));
    QVERIFY(textos(*paginas()[0]).contains(QStringLiteral("Metal")));
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(b[i].texto, a[i].texto);
        QCOMPARE(b[i].desde, a[i].desde);
        QCOMPARE(c[i].texto, a[i].texto);
        QCOMPARE(c[i].color, a[i].color);
        if (a[i].tipo == TipoTrazo::Texto || a[i].tipo == TipoTrazo::Linea)
            QCOMPARE(c[i].desde, a[i].desde + QPointF(0, 30));
    }
}

void TestImpresion::escribirMargenes(const QString &superior, const QString &lateral)
{
    for (QLineEdit *caja : {m_imprimir->txtSup(), m_imprimir->txtLat()}) {
        QTest::keyClick(caja, Qt::Key_End);
        QTest::keyClick(caja, Qt::Key_Backspace);
    }
    QTest::keyClicks(m_imprimir->txtSup(), superior);
    QTest::keyClicks(m_imprimir->txtLat(), lateral);
}

namespace {

// Letter, with margins that differ across and down: 6.35 mm at the sides,
// 12.7 mm at the top and bottom.
Papel cartaConMargenes()
{
    Papel p = PapelDeTamano(QPageSize::Letter);
    p.margenes = QMarginsF(6.35, 12.7, 6.35, 12.7);
    return p;
}

Papel papelLlamado(const QString &nombre)
{
    return nombre == QLatin1String("Letter") ? cartaConMargenes() : PapelDeTamano(QPageSize::A4);
}

} // namespace

void TestImpresion::margenesConComaOPunto_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("superior");
    QTest::addColumn<QString>("lateral");
    QTest::addColumn<QString>("papel");
    QTest::addColumn<QPointF>("esquina"); // the sheet's top-left corner, mm from the printable area's

    QTest::newRow("C: comma") << "C"
                              << "2,5"
                              << "3,5"
                              << "A4" << QPointF(40, 20);
    QTest::newRow("C: point") << "C"
                              << "2.5"
                              << "3.5"
                              << "A4" << QPointF(40, 20);
    QTest::newRow("Spanish: comma") << "es_ES"
                                    << "2,5"
                                    << "3,5"
                                    << "A4" << QPointF(40, 20);
    QTest::newRow("Spanish: point") << "es_ES"
                                    << "2.5"
                                    << "3.5"
                                    << "A4" << QPointF(40, 20);
    QTest::newRow("English: both") << "en_US"
                                   << "1,4"
                                   << "0.6"
                                   << "A4" << QPointF(10, 10);
    // 50 + 160 mm: the whole width of A4, printable to its edges.
    QTest::newRow("side 5 on A4, edge to edge") << "C"
                                                << "0"
                                                << "5"
                                                << "A4" << QPointF(50, 0);
    QTest::newRow("Letter's printable area, to its edges") << "C"
                                                           << "16"
                                                           << "4"
                                                           << "Letter" << QPointF(40, 160);
}

// A margin typed with a comma or a point prints in any locale, to the whole
// centimetre (halves to the even one), from the printable area's corner.
void TestImpresion::margenesConComaOPunto()
{
    QFETCH(QString, idioma);
    QFETCH(QString, superior);
    QFETCH(QString, lateral);
    QFETCH(QString, papel);
    QFETCH(QPointF, esquina);
    QLocale::setDefault(QLocale(idioma));
    servicio().papel = papelLlamado(papel);
    imprimirDesde(QStringLiteral("frmTabla"));
    escribirMargenes(superior, lateral);
    const prueba::CajaMensaje caja = prueba::ConCaja([this] { imprimirDesde(QStringLiteral("frmImprimir")); });
    QVERIFY2(!caja.vista, qPrintable(caja.texto));
    QCOMPARE(paginas().size(), 1);
    QCOMPARE(servicio().Entregas().size(), 1);
    // The ruling starts at the sheet's top-left corner and goes down first.
    for (const Trazo &t : paginas()[0]->Trazos())
        if (t.tipo == TipoTrazo::Linea) {
            QCOMPARE(t.desde, esquina);
            QCOMPARE(t.hasta, esquina + QPointF(0, 90));
            return;
        }
    QFAIL("no ruling");
}

void TestImpresion::errorAbandonaElTrabajo_data()
{
    QTest::addColumn<QString>("superior");
    QTest::addColumn<QString>("lateral");
    QTest::addColumn<QString>("papel");
    QTest::addColumn<int>("falloCola");    // FalloServicio
    QTest::addColumn<int>("falloEntrega"); // FalloServicio
    QTest::addColumn<QString>("texto174");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<bool>("dibujada"); // the page was drawn before the failure

    constexpr int ninguno = int(FalloServicio::Ninguno);
    const QString noNumero = QStringLiteral("13\r\n\r\nEl margen no es un número.");
    const QString desborde = QStringLiteral("6\r\n\r\nDesbordamiento: el margen es demasiado grande.");
    const QString fuera = QStringLiteral("Error número 1003\r\n\r\n"
                                         "Con estos márgenes la hoja se sale del área imprimible del papel.");
    QTest::newRow("letters") << "abc"
                             << "2"
                             << "A4" << ninguno << ninguno << ""
                             << "Error número " + noNumero << false;
    QTest::newRow("empty side margin") << "2"
                                       << ""
                                       << "A4" << ninguno << ninguno << ""
                                       << "Error número " + noNumero << false;
    QTest::newRow("both separators") << "1.2,"
                                     << "2"
                                     << "A4" << ninguno << ninguno << ""
                                     << "Error número " + noNumero << false;
    QTest::newRow("9999 overflows") << "9999"
                                    << "2"
                                    << "A4" << ninguno << ninguno << ""
                                    << "Error número " + desborde << false;
    QTest::newRow("side margin 3261 overflows") << "2"
                                                << "3261"
                                                << "A4" << ninguno << ninguno << ""
                                                << "Error número " + desborde << false;
    QTest::newRow("no default printer") << "2"
                                        << "2"
                                        << "A4" << int(FalloServicio::SinImpresora) << ninguno << ""
                                        << "Error número 484\r\n\r\nNo hay ninguna impresora predeterminada." << false;
    QTest::newRow("letters without a default printer") << "abc"
                                                       << "2"
                                                       << "A4" << int(FalloServicio::SinImpresora) << ninguno << ""
                                                       << "Error número " + noNumero << false;
    QTest::newRow("no print server answering")
        << "2"
        << "2"
        << "A4" << int(FalloServicio::SinServidor) << ninguno << ""
        << "Error número 1001\r\n\r\nNo responde ningún servidor de impresión." << false;
    QTest::newRow("the queue refuses the job") << "2"
                                               << "2"
                                               << "A4" << ninguno << int(FalloServicio::Rechazado) << ""
                                               << "Error número 482\r\n\r\nLa impresora no aceptó el trabajo." << true;
    QTest::newRow("off the paper: top 99") << "99"
                                           << "2"
                                           << "A4" << ninguno << ninguno << "" << fuera << false;
    QTest::newRow("off the paper: top 3267") << "3267"
                                             << "2"
                                             << "A4" << ninguno << ninguno << "" << fuera << false;
    QTest::newRow("off the paper: a negative side") << "2"
                                                    << "-1"
                                                    << "A4" << ninguno << ninguno << "" << fuera << false;
    QTest::newRow("off the paper: side 5 on Letter") << "0"
                                                     << "5"
                                                     << "Letter" << ninguno << ninguno << "" << fuera << false;
    QTest::newRow("text 174 of a language file") << "x"
                                                 << "2"
                                                 << "A4" << ninguno << ninguno << "Error number"
                                                 << "Error number " + noNumero << false;
}

// A failed job shows the one box, and nothing of it reaches the queue; a
// failure found before the page is drawn leaves nothing drawn.
void TestImpresion::errorAbandonaElTrabajo()
{
    QFETCH(QString, superior);
    QFETCH(QString, lateral);
    QFETCH(QString, papel);
    QFETCH(int, falloCola);
    QFETCH(int, falloEntrega);
    QFETCH(QString, texto174);
    QFETCH(QString, mensaje);
    QFETCH(bool, dibujada);
    if (!texto174.isEmpty()) {
        prueba::escribir(QStringLiteral("ZXOtro.lng"),
                         prueba::cabecera("Otro", "[STRINGS]\r\n174=" + texto174.toLatin1() + "\r\n"));
        CargarIdioma(QStringLiteral("ZXOtro.lng"), QString());
    }
    servicio().papel = papelLlamado(papel);
    servicio().falloCola = FalloServicio(falloCola);
    servicio().falloEntrega = FalloServicio(falloEntrega);
    imprimirDesde(QStringLiteral("frmTabla"));
    escribirMargenes(superior, lateral);

    const prueba::CajaMensaje caja = prueba::ConCaja([this] { imprimirDesde(QStringLiteral("frmImprimir")); });
    QVERIFY(caja.vista);
    QCOMPARE(caja.texto, mensaje);
    QCOMPARE(caja.titulo, QStringLiteral("Zendrix"));
    QCOMPARE(caja.icono, QMessageBox::Warning);
    QCOMPARE(caja.botones, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(caja.formato, Qt::PlainText);
    QVERIFY(servicio().Entregas().isEmpty());
    // A bad margin asks no print server at all.
    if (mensaje.contains(QStringLiteral("margen es")) || mensaje.contains(QStringLiteral("no es un")))
        QCOMPARE(servicio().Busquedas(), 0);
    for (const auto &pagina : std::as_const(paginas())) {
        const bool hayDibujo = std::any_of(pagina->Trazos().begin(), pagina->Trazos().end(),
                                           [](const Trazo &t) { return t.tipo == TipoTrazo::Linea; });
        QCOMPARE(hayDibujo, dibujada);
        QCOMPARE(pagina->Trazos().last().tipo, dibujada ? TipoTrazo::Fin : TipoTrazo::Abandono);
    }
}

void TestImpresion::errorEnElIdioma_data()
{
    QTest::addColumn<QString>("archivo"); // loaded: the shipped English, or one with text 174 alone
    QTest::addColumn<QString>("usuario"); // the user's locale
    QTest::addColumn<QString>("superior");
    QTest::addColumn<int>("falloCola"); // FalloServicio
    QTest::addColumn<QString>("mensaje");
    constexpr int ninguno = int(FalloServicio::Ninguno);
    const QString ingles = QStringLiteral("ZXEnglish.lng"), sinDescripciones = QStringLiteral("ZXOtro.lng");
    QTest::newRow("English file: not a number")
        << ingles << "C"
        << "x" << ninguno << "Error number 13\r\n\r\nThe margin is not a number.";
    QTest::newRow("English file: overflow")
        << ingles << "C"
        << "9999" << ninguno << "Error number 6\r\n\r\nOverflow: the margin is too large.";
    QTest::newRow("English file: no default printer")
        << ingles << "C"
        << "2" << int(FalloServicio::SinImpresora) << "Error number 484\r\n\r\nThere is no default printer.";
    QTest::newRow("a file without them, English user")
        << sinDescripciones << "en_GB"
        << "x" << ninguno << "Error number 13\r\n\r\nThe margin is not a number.";
    QTest::newRow("a file without them, Spanish user")
        << sinDescripciones << "es_ES"
        << "x" << ninguno << QString::fromUtf8("Error number 13\r\n\r\nEl margen no es un número.");
}

// The error box describes the error in the language loaded; a file that
// lacks the descriptions gives them in English or Spanish, as the user's
// locale prefers.
void TestImpresion::errorEnElIdioma()
{
    QFETCH(QString, archivo);
    QFETCH(QString, usuario);
    QFETCH(QString, superior);
    QFETCH(int, falloCola);
    QFETCH(QString, mensaje);
    QLocale::setDefault(QLocale(usuario));
    if (archivo == QLatin1String("ZXEnglish.lng"))
        prueba::copiarIncluido(archivo);
    else
        prueba::escribir(archivo, prueba::cabecera("Otro", "[STRINGS]\r\n174=Error number\r\n"));
    CargarIdioma(archivo, QString());
    servicio().falloCola = FalloServicio(falloCola);
    imprimirDesde(QStringLiteral("frmTabla"));
    escribirMargenes(superior, QStringLiteral("2"));
    const prueba::CajaMensaje caja = prueba::ConCaja([this] { imprimirDesde(QStringLiteral("frmImprimir")); });
    QVERIFY(caja.vista);
    QCOMPARE(caja.texto, mensaje);
}

// A temporary folder that cannot be written is reported as such, before any
// print server is asked.
void TestImpresion::carpetaTemporalSinEscribir()
{
    QTemporaryFile archivo;
    QVERIFY(archivo.open());
    const QByteArray antes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(archivo.fileName()));
    imprimirDesde(QStringLiteral("frmTabla"));
    const prueba::CajaMensaje caja = prueba::ConCaja([this] { imprimirDesde(QStringLiteral("frmImprimir")); });
    qputenv("TMPDIR", antes);
    QCOMPARE(caja.texto, QStringLiteral("Error número 1002\r\n\r\nNo se pudo escribir en la carpeta temporal:\r\n") +
                             archivo.fileName());
    QCOMPARE(servicio().Busquedas(), 0);
    QVERIFY(paginas().isEmpty());
}

namespace {

// What happens while a press waits: the blink state of the main window at
// each look, and when the error box first shows.
class Espectador : public prueba::EsperaDeCaja
{
public:
    explicit Espectador(const frmTabla *principal)
        : EsperaDeCaja(20)
        , m_principal(principal)
    {}

    QList<bool> encendidos; // each change of the blink state seen before the box

protected:
    void Mirar() override
    {
        if (encendidos.isEmpty() || encendidos.last() != m_principal->Encendido())
            encendidos.append(m_principal->Encendido());
    }

private:
    const frmTabla *m_principal;
};

} // namespace

// A print server that holds its answer back: the windows blink on while the
// press waits, another print is refused meanwhile, the box says that no
// server answers once the bound has run out, and the late answer prints
// nothing.
void TestImpresion::servidorQueNoResponde()
{
    PonerEsperaMaxima(std::chrono::milliseconds(2500));
    servicio().antesDeBuscar.Cerrar();
    auto *graficas = Ventana::Buscar(QStringLiteral("frmGraficas"));
    graficas->show();
    imprimirDesde(QStringLiteral("frmTabla"));
    // A press on the graph's print button, delivered while the first waits.
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        Etiqueta *boton = etiqueta(graficas, "lblImprimirGrafica");
        QCoreApplication::postEvent(
            boton, new QMouseEvent(tipo, QPointF(4, 4), boton->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                                   tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }
    Espectador espectador(m_principal);
    imprimirDesde(QStringLiteral("frmImprimir"));

    QCOMPARE(espectador.texto, QStringLiteral("Error número 1001\r\n\r\nNo responde ningún servidor de impresión."));
    QVERIFY2(espectador.caja >= 2500 && espectador.caja < 4000, qPrintable(QString::number(espectador.caja)));
    // Two blinks at least (they are 700 ms apart), the state before them included.
    QVERIFY2(espectador.encendidos.size() >= 3, qPrintable(QString::number(espectador.encendidos.size())));
    QCOMPARE(servicio().Busquedas(), 1);

    servicio().antesDeBuscar.Abrir();
    QTRY_COMPARE(TrabajosEnSegundoPlano(), 0);
    QVERIFY(paginas().isEmpty());
    QVERIFY(servicio().Entregas().isEmpty());
}

// A handover that answers after the bound: the box says that no server
// answered, the job's folder is gone at once, and the job, when the service
// comes back, does not reach the queue.
void TestImpresion::entregaTardiaNoLlegaALaCola()
{
    PonerEsperaMaxima(std::chrono::milliseconds(300));
    servicio().antesDeEntregar.Cerrar();
    imprimirDesde(QStringLiteral("frmTabla"));
    const QString carpetas = QStringLiteral("zendrix-%1-*").arg(QCoreApplication::applicationPid());
    QStringList durante;
    const prueba::CajaMensaje caja = prueba::ConCaja([&] { imprimirDesde(QStringLiteral("frmImprimir")); });
    durante = QDir::temp().entryList({carpetas}, QDir::Dirs);
    QCOMPARE(caja.texto, QStringLiteral("Error número 1001\r\n\r\nNo responde ningún servidor de impresión."));
    QVERIFY2(durante.isEmpty(), qPrintable(durante.join(QLatin1Char(' '))));
    QCOMPARE(TrabajosEnSegundoPlano(), 1);

    servicio().antesDeEntregar.Abrir();
    QTRY_COMPARE(TrabajosEnSegundoPlano(), 0);
    QCOMPARE(servicio().Abandonadas(), 1);
    QVERIFY(servicio().Entregas().isEmpty());
}

void TestImpresion::grafica_data()
{
    QTest::addColumn<bool>("porGrupo");
    QTest::addColumn<QString>("orden");
    QTest::addColumn<bool>("renombrados");
    QTest::newRow("by atomic number") << false << "Ordenados por número atómico" << false;
    QTest::newRow("by group") << true << "Ordenados por grupo" << false;
    QTest::newRow("controls renamed") << true << "Ordenados por grupo" << true;
}

// IMPRIMIR GRÁFICA prints the window's own picture with the property in
// capitals, the order line, the scale labels and the extremes, whatever the
// names of the controls that show them.
void TestImpresion::grafica()
{
    QFETCH(bool, porGrupo);
    QFETCH(QString, orden);
    QFETCH(bool, renombrados);
    auto *g = qobject_cast<frmGraficas *>(Ventana::Buscar(QStringLiteral("frmGraficas")));
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    if (porGrupo)
        clic(g->findChild<Opcion *>(QStringLiteral("optCol")));
    const Etiqueta *minimo = etiqueta(g, "lblValorMin");
    const Etiqueta *maximo = etiqueta(g, "lblValorMax");
    if (renombrados)
        for (const char *nombre : {"picGrafica", "optNum", "lblValorMin", "lblValorMax", "cboLista"})
            g->findChild<QWidget *>(QLatin1String(nombre))->setObjectName(QStringLiteral("otro"));
    clic(etiqueta(g, "lblImprimirGrafica"));

    QCOMPARE(paginas().size(), 1);
    const SuperficieGrabada &s = *paginas()[0];
    QStringList esperados = {QStringLiteral("DENSIDAD"), orden};
    for (int i = 5; i >= 0; --i)
        esperados << EtiquetasEscala[static_cast<std::size_t>(i)];
    esperados << minimo->Caption() + QStringLiteral("  g/cm^3") << maximo->Caption() + QStringLiteral("  g/cm^3");
    QCOMPARE(textos(s), esperados);
    const Trazo &imagen = s.Trazos()[1];
    QCOMPARE(imagen.tipo, TipoTrazo::Imagen);
    QCOMPARE(imagen.pixeles, QSize(433, 271));
    QCOMPARE(s.Trazos().last().tipo, TipoTrazo::Fin);
}

void TestImpresion::tituloDelTrabajo_data()
{
    QTest::addColumn<QString>("idioma"); // a shipped file, or the built-in Spanish
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("titulo");

    QTest::newRow("sheet") << ""
                           << "frmImprimir"
                           << "lblImprimir"
                           << "Zendrix - Hierro";
    QTest::newRow("graph") << ""
                           << "frmGraficas"
                           << "lblImprimirGrafica"
                           << "Zendrix - Densidad";
    QTest::newRow("table") << ""
                           << "frmTabla2"
                           << "lblImprimirTabla"
                           << "Zendrix - tabla periódica";
    QTest::newRow("sheet in English") << "ZXEnglish.lng"
                                      << "frmImprimir"
                                      << "lblImprimir"
                                      << "Zendrix - Iron";
    QTest::newRow("graph in English") << "ZXEnglish.lng"
                                      << "frmGraficas"
                                      << "lblImprimirGrafica"
                                      << "Zendrix - Density";
    QTest::newRow("table in English") << "ZXEnglish.lng"
                                      << "frmTabla2"
                                      << "lblImprimirTabla"
                                      << "Zendrix - periodic table";
}

// A job is titled with what it holds, in the current language, so that a
// user can tell jobs apart in the queue.
void TestImpresion::tituloDelTrabajo()
{
    QFETCH(QString, idioma);
    QFETCH(QString, ventana);
    QFETCH(QString, boton);
    QFETCH(QString, titulo);
    if (!idioma.isEmpty()) {
        QFile::remove(QDir(prueba::carpetaIdiomas()).filePath(idioma));
        prueba::copiarIncluido(idioma);
        CargarIdioma(idioma, QString());
    }
    mostrarEnPrincipal(26);
    imprimirDesde(QStringLiteral("frmTabla"));
    Ventana *v = Ventana::Buscar(ventana);
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    clic(etiqueta(v, qPrintable(boton)));
    QCOMPARE(servicio().Titulos(), QStringList{titulo});
}

QTEST_MAIN(TestImpresion)
#include "tst_impresion.moc"
