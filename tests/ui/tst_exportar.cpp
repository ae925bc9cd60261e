// What the export draws is what the windows would print: the print window's
// sheet once the user has put an element on it, the graph window's page and
// picture once the user has chosen a property and an order, the table
// window's cells and filters. And the reading of the command line's values:
// options, margins, the usual paper, elements by number, symbol or name in a
// language, language files by name or by path.

#include "Entorno.h"
#include "EntornoIdiomas.h"
#include "export/Exportar.h"
#include "pages/PaginaTabla.h"
#include "pages/modImprimir.h"
#include "shell/Etiqueta.h"
#include "windows/frmGraficas.h"
#include "windows/frmImprimir.h"
#include "windows/frmTabla.h"
#include "windows/frmTabla2.h"

#include <QAbstractButton>
#include <QCommandLineParser>
#include <QTest>

namespace {

QStringList campos(const HojaDatos &h)
{
    return {h.nombre,     h.simbolo,     h.numero,     h.valencia, h.peso,  h.densidad,
            h.estructura, h.propiedades, h.ebullicion, h.fusion,   h.estado};
}

// Reads a command line as the program does; the error's line, or empty.
QString leer(const QString &argumentos, Exportacion *e = nullptr)
{
    // A new parser on each call, given the same options the program registers, so nothing read for
    // one row carries into the next.
    QCommandLineParser linea;
    linea.addOptions(OpcionesExportacion());
    // The program's name goes first because parse skips the first entry. The value is split on
    // single spaces, so no value can hold a space, and "--language=" passes an empty value. Errors
    // the parser itself finds, such as an unknown option, come back as its own text with no status
    // in front.
    if (!linea.parse(QStringList{QStringLiteral("zendrix")} + argumentos.split(QLatin1Char(' '))))
        return linea.errorText();
    try {
        // Complaints about values arrive as FalloExportacion. The reading is copied out only when
        // it succeeds, so after a failure *e keeps whatever the caller gave.
        const Exportacion leida = LeerExportacion(linea);
        if (e)
            *e = leida;
    } catch (const FalloExportacion &f) {
        // The status, a space and the line, as in "2 --order \"name\": accepted values: number,
        // group"; lecturaMala compares the start of this text.
        return QString::number(f.estado) + QLatin1Char(' ') + f.linea;
    }
    // Empty means the line was read without complaint.
    return {};
}

} // namespace

class TestExportar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Every test function, and each of its data rows, starts from init's fresh window and ends
    // here.
    void cleanup() { prueba::reiniciar(); }

    void hojaComoLaVentana_data();
    void hojaComoLaVentana();
    void graficaComoLaVentana_data();
    void graficaComoLaVentana();
    void celdasComoLaVentana_data();
    void celdasComoLaVentana();
    void lectura_data();
    void lectura();
    void lecturaMala_data();
    void lecturaMala();
    void margenes_data();
    void margenes();
    void papelDelLugar_data();
    void papelDelLugar();
    void elemento_data();
    void elemento();
    void idioma_data();
    void idioma();

private:
    // Started again for each row by init; only hojaComoLaVentana drives it directly.
    frmTabla *m_principal = nullptr;
};

void TestExportar::initTestCase()
{
    prueba::prepararEntorno();
    // Converted with fromUtf8 because the second name is not ASCII. Copying the files here lets
    // CargarIdioma and CargarIdiomaExportado find them by name in the program's folder.
    for (const char *archivo : {"ZXEnglish.lng", "ZXРусский.lng"})
        prueba::copiarIncluido(QString::fromUtf8(archivo));
}

void TestExportar::init()
{
    // Stored settings are cleared before the window starts, so a language stored by an earlier row
    // (idioma stores one) is not read at start.
    BorrarAjustes();
    m_principal = prueba::iniciar<frmTabla>();
    // A window that fails to start fails the row before any test body runs.
    QVERIFY(m_principal);
}

void TestExportar::hojaComoLaVentana_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("idioma");
    // The rows pick a gas, a noble gas, a liquid, a synthetic element and the highest number, plus
    // one element under the English file.
    QTest::newRow("hydrogen, a gas and a non-metal") << 1 << "Interna";
    QTest::newRow("helium, a noble gas") << 2 << "Interna";
    QTest::newRow("bromine, a liquid") << 35 << "Interna";
    QTest::newRow("promethium, synthetic") << 61 << "Interna";
    QTest::newRow("element 114, the last") << 114 << "Interna";
    QTest::newRow("iron in English") << 26 << "ZXEnglish.lng";
}

// The sheet of an element is the one the print window holds after IMPRIMIR
// on the main window: card, state, kind and density on one line.
void TestExportar::hojaComoLaVentana()
{
    QFETCH(int, numero);
    QFETCH(QString, idioma);
    // The language is loaded before the element is chosen, so the window and HojaDeElemento read
    // the same names.
    CargarIdioma(idioma, QString());
    QComboBox *selector = m_principal->Selector();
    prueba::elegirEnLista(selector, numero);
    // The click lands at a point just inside the label's corner, the way a user would press
    // IMPRIMIR.
    QTest::mouseClick(m_principal->findChild<Etiqueta *>(QStringLiteral("lblImprimir")), Qt::LeftButton, {},
                      QPoint(4, 4));
    const auto *imprimir = qobject_cast<frmImprimir *>(Ventana::Buscar(QStringLiteral("frmImprimir")));
    QVERIFY(imprimir->isVisible());
    // Both sides go through campos, so the comparison is field by field and a failure prints both
    // lists.
    QCOMPARE(campos(HojaDeElemento(std::uint8_t(numero))), campos(imprimir->Hoja()));
}

void TestExportar::graficaComoLaVentana_data()
{
    QTest::addColumn<int>("propiedad");
    QTest::addColumn<int>("orden");
    QTest::addColumn<QString>("opcion");
    // Eight rows: each of four properties in both orders. The option is the graph window's button
    // for that order, optNum for by number and optCol for by group.
    for (int p : {GraficaDensidad, GraficaPeso, GraficaEbullicion, GraficaFusion}) {
        QTest::addRow("property %d by number", p) << p << int(PorNumero) << "optNum";
        QTest::addRow("property %d by group", p) << p << int(PorGrupo) << "optCol";
    }
}

// The graph page of a property in an order is the one the graph window
// prints once the user has chosen both there, its picture pixel for pixel.
void TestExportar::graficaComoLaVentana()
{
    QFETCH(int, propiedad);
    QFETCH(int, orden);
    QFETCH(QString, opcion);
    // The window is looked up rather than created. It is shown and awaited so that it draws at its
    // real size.
    auto *g = qobject_cast<frmGraficas *>(Ventana::Buscar(QStringLiteral("frmGraficas")));
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    // The property's value is passed as the list's row, so the property constants must match the
    // list's order.
    prueba::elegirFila(g->findChild<QComboBox *>(QStringLiteral("cboLista")), propiedad);
    QTest::mouseClick(g->findChild<QAbstractButton *>(opcion), Qt::LeftButton);
    // Polls until the redraw ends; a page read sooner could hold a picture still being drawn.
    QTRY_VERIFY(!g->Redibujando());
    const PaginaGrafica ventana = g->Pagina();

    // The export builds its page from the two numbers alone, with no window involved.
    const PaginaGrafica exportada = PaginaDeGrafica(propiedad, orden);
    QCOMPARE(exportada.titulo, ventana.titulo);
    QCOMPARE(exportada.porNumero, ventana.porNumero);
    QCOMPARE(exportada.escala, ventana.escala);
    QCOMPARE(exportada.unidad, ventana.unidad);
    QCOMPARE(exportada.minimo, ventana.minimo);
    QCOMPARE(exportada.maximo, ventana.maximo);
    // Size is checked first so that a mismatch reports both sizes instead of a bare false.
    QCOMPARE(exportada.grafica.size(), ventana.grafica.size());
    // The window's picture is converted to the export's format first, so that only the pixels
    // decide.
    QVERIFY(exportada.grafica == ventana.grafica.convertToFormat(exportada.grafica.format()));
}

void TestExportar::celdasComoLaVentana_data()
{
    QTest::addColumn<QString>("palabra");
    QTest::addColumn<QString>("opcion");
    QTest::newRow("all") << "all"
                         << "optTodos";
    QTest::newRow("solids") << "solids"
                            << "optSólidos";
    QTest::newRow("liquids") << "liquids"
                             << "optLíquidos";
    // The word is given in capitals to show that case does not matter. The option names keep the
    // accents used in the table window.
    QTest::newRow("gases") << "GASES"
                           << "optGases";
    QTest::newRow("synthetic") << "synthetic"
                               << "optSintéticos";
    QTest::newRow("none") << "none"
                          << "optVacío";
}

// The export's cells have the table window's letter colours, and a filter's
// word picks the code of the table window's option of that name.
void TestExportar::celdasComoLaVentana()
{
    QFETCH(QString, palabra);
    QFETCH(QString, opcion);
    auto *tabla = qobject_cast<frmTabla2 *>(Ventana::Buscar(QStringLiteral("frmTabla2")));
    // Checked before any option is clicked, against the letters the window holds at that moment.
    QVERIFY(LetrasDeCeldas() == tabla->Letras());
    tabla->show();
    QAbstractButton *boton = tabla->findChild<QAbstractButton *>(opcion);
    QVERIFY2(boton, qPrintable(opcion));
    // Clicking sets the window's filter; the filter read from the same word must match it.
    QTest::mouseClick(boton, Qt::LeftButton);
    Exportacion e;
    QCOMPARE(leer(QStringLiteral("--export table --filter %1 --output t.pdf").arg(palabra), &e), QString());
    QCOMPARE(e.filtro, tabla->FiltroSeleccionado());
}

void TestExportar::lectura_data()
{
    QTest::addColumn<QString>("argumentos");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("elemento");
    QTest::addColumn<int>("propiedad");
    QTest::addColumn<int>("orden");
    QTest::addColumn<int>("filtro");
    QTest::addColumn<QString>("margenes");
    QTest::addColumn<QSizeF>("hoja"); // mm, upright
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("formato");
    // Paper sizes in millimetres, upright; Letter is 8.5 x 11 in, so 8.5 x 25.4 = 215.9 and 11 x
    // 25.4 = 279.4.
    const QSizeF a4(210, 297), carta(215.9, 279.4), legal(215.9, 355.6), a3(297, 420);
    const int hoja = int(PaginaExportada::Hoja), grafica = int(PaginaExportada::Grafica),
              tabla = int(PaginaExportada::Tabla), pdf = int(FormatoExportado::Pdf), png = int(FormatoExportado::Png);
    // The columns this line does not ask for show the defaults: element "1", density by number,
    // filter code 1, margins "2,2", 300 dpi, and PDF taken from the ".pdf" ending.
    QTest::newRow("the sheet's defaults") << "--export sheet --output s.pdf --paper A4" << hoja << "1"
                                          << int(GraficaDensidad) << int(PorNumero) << 1 << "2,2" << a4 << 300 << pdf;
    // This row mixes "=" and space forms. The ".PNG" ending in capitals still gives PNG, and the
    // margins come back as the text given.
    QTest::newRow("a sheet asked for in full")
        << "--export=sheet --element Fe --margins 2.5,1 --paper legal --output=s.PNG --dpi 150" << hoja << "Fe"
        << int(GraficaDensidad) << int(PorNumero) << 1 << "2.5,1" << legal << 150 << png;
    QTest::newRow("melting points by group")
        << "--export graph --property melting --order group --paper Letter --output g.pdf" << grafica << "1"
        << int(GraficaFusion) << int(PorGrupo) << 1 << "2,2" << carta << 300 << pdf;
    // "GRAPH" in capitals is accepted, and leaving out --order gives by number.
    QTest::newRow("masses") << "--export GRAPH --property mass --paper A3 --output g.pdf" << grafica << "1"
                            << int(GraficaPeso) << int(PorNumero) << 1 << "2,2" << a3 << 300 << pdf;
    QTest::newRow("boiling points") << "--export graph --property boiling --paper a4 --output g.pdf" << grafica << "1"
                                    << int(GraficaEbullicion) << int(PorNumero) << 1 << "2,2" << a4 << 300 << pdf;
    // 10 is the lowest resolution the reader accepts.
    QTest::newRow("the synthetic elements' table")
        << "--export table --filter synthetic --paper A4 --output t.png --dpi 10" << tabla << "1"
        << int(GraficaDensidad) << int(PorNumero) << 5 << "2,2" << a4 << 10 << png;
}

void TestExportar::lectura()
{
    QFETCH(QString, argumentos);
    QFETCH(int, pagina);
    QFETCH(QString, elemento);
    QFETCH(int, propiedad);
    QFETCH(int, orden);
    QFETCH(int, filtro);
    QFETCH(QString, margenes);
    QFETCH(QSizeF, hoja);
    QFETCH(int, dpi);
    QFETCH(int, formato);
    Exportacion e;
    QCOMPARE(leer(argumentos, &e), QString());
    QCOMPARE(int(e.pagina), pagina);
    QCOMPARE(e.elemento, elemento);
    QCOMPARE(e.propiedad, propiedad);
    QCOMPARE(e.orden, orden);
    QCOMPARE(int(e.filtro), filtro);
    QCOMPARE(e.margenes, margenes);
    // Compared within a tenth of a millimetre, since paper sizes are held as floating point.
    QVERIFY(qAbs(e.papel.hoja.width() - hoja.width()) < 0.1 && qAbs(e.papel.hoja.height() - hoja.height()) < 0.1);
    // Printable to its edges, as a PDF print queue's paper.
    QCOMPARE(e.papel.margenes, QMarginsF());
    QCOMPARE(e.dpi, dpi);
    QCOMPARE(int(e.formato), formato);
    // No row passes --language, so none is recorded.
    QVERIFY(e.idioma.isEmpty());
}

void TestExportar::lecturaMala_data()
{
    QTest::addColumn<QString>("argumentos");
    QTest::addColumn<QString>("linea"); // the exit status and the line
    // Converts both texts from UTF-8 so each row fits on one call.
    auto fila = [](const char *nombre, const char *argumentos, const char *linea) {
        QTest::newRow(nombre) << QString::fromUtf8(argumentos) << QString::fromUtf8(linea);
    };
    // One unknown value for each option with a fixed list of words.
    fila("a property that is none", "--export graph --property colour --output g.pdf",
         "2 --property \"colour\": accepted values: density, mass, melting, boiling");
    fila("an order that is none", "--export graph --order name --output g.pdf",
         "2 --order \"name\": accepted values: number, group");
    fila("a filter that is none", "--export table --filter metals --output t.pdf",
         "2 --filter \"metals\": accepted values: all, solids, liquids, gases, synthetic, none");
    // A non-number and a value just below the range both give the same line.
    fila("a resolution that is no number", "--export table --output t.png --dpi high",
         "2 --dpi \"high\": accepted values: a whole number from 10 to 1200");
    fila("a resolution too coarse", "--export table --output t.png --dpi 9",
         "2 --dpi \"9\": accepted values: a whole number from 10 to 1200");
    // An ending with no name before it is turned down.
    fila("a file without a name", "--export table --output .pdf",
         "2 --output \".pdf\": accepted values: FILE.pdf, FILE.png");
    // These three rows give an option that belongs to another kind of page.
    fila("an element for the graph", "--export graph --element 8 --output g.pdf",
         "2 --element: only with --export sheet");
    fila("an order for the table", "--export table --order group --output t.pdf",
         "2 --order: only with --export graph");
    fila("margins for the table", "--export table --margins 1,1 --output t.pdf",
         "2 --margins: only with --export sheet");
    // Margins are checked against the chosen paper, so a pair that fits another paper can fail on
    // A4.
    fila("a side margin that puts the sheet off A4", "--export sheet --margins 2,6 --paper A4 --output s.pdf",
         "2 --margins \"2,6\": accepted values: TOP,SIDE in centimetres, as 2,2 or 2.5,1 or 2,5;1, that keep the 16 x "
         "9 cm sheet within the paper's printable area");
    fila("a negative margin", "--export sheet --margins -1,2 --output s.pdf",
         "2 --margins \"-1,2\": accepted values: TOP,SIDE in centimetres, as 2,2 or 2.5,1 or 2,5;1, that keep the 16 "
         "x 9 cm sheet within the paper's printable area");
    // Only the start is compared, because the message goes on to name folders that differ from
    // machine to machine.
    fila("an empty language", "--export sheet --language= --output s.pdf",
         "2 --language \"\": accepted values: a language file's name (ZX*.lng in the program's folder or in ");
}

// The status and the line, word for word: the option, what it was given and
// what it takes.
void TestExportar::lecturaMala()
{
    QFETCH(QString, argumentos);
    QFETCH(QString, linea);
    // Compared by prefix. The reader is run again for the message, so a failure shows exactly what
    // came back.
    QVERIFY2(leer(argumentos).startsWith(linea), qPrintable(leer(argumentos)));
}

void TestExportar::margenes_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("superior"); // empty: turned down
    QTest::addColumn<QString>("lateral");
    QTest::newRow("whole numbers") << "2,2"
                                   << "2"
                                   << "2";
    QTest::newRow("decimal points") << "2.5,1.25"
                                    << "2.5"
                                    << "1.25";
    // With a semicolon between the numbers, the commas are read as decimal marks, and the numbers
    // come back with decimal points.
    QTest::newRow("decimal commas, a semicolon between") << "2,5;1,5"
                                                         << "2.5"
                                                         << "1.5";
    // Spaces around the numbers and the separator are dropped.
    QTest::newRow("either separator, a semicolon between") << " 3 ; 1.5 "
                                                           << "3"
                                                           << "1.5";
    // The text could mean 2.5 and 1 or 2 and 5.1, so it is turned down rather than guessed.
    QTest::newRow("a comma that could be either") << "2,5,1"
                                                  << ""
                                                  << "";
    QTest::newRow("one number") << "2"
                                << ""
                                << "";
    QTest::newRow("letters") << "two,two"
                             << ""
                             << "";
    QTest::newRow("a missing number") << "2,"
                                      << ""
                                      << "";
    // Two points in one number are turned down, not read as a thousands group.
    QTest::newRow("a group separator") << "1.000.5;2"
                                       << ""
                                       << "";
}

void TestExportar::margenes()
{
    QFETCH(QString, texto);
    QFETCH(QString, superior);
    QFETCH(QString, lateral);
    try {
        // Returns both numbers as text; anything it cannot read is thrown.
        const Margenes m = LeerMargenes(texto);
        QCOMPARE(m.superior, superior);
        QCOMPARE(m.lateral, lateral);
    } catch (const FalloExportacion &f) {
        // Only a row expecting rejection may end up here; the thrown line is shown otherwise.
        QVERIFY2(superior.isEmpty(), qPrintable(f.linea));
        QCOMPARE(f.estado, 2);
        // The message quotes the text exactly as it was given.
        QVERIFY(f.linea.startsWith(QStringLiteral("--margins \"%1\": accepted values: ").arg(texto)));
    }
}

void TestExportar::papelDelLugar_data()
{
    QTest::addColumn<QStringList>("variables"); // LC_ALL, LC_PAPER, LANG
    QTest::addColumn<bool>("carta");
    QTest::newRow("the United States") << QStringList{"", "", "en_US.UTF-8"} << true;
    // The country, not the language, decides: French in Canada still gets Letter.
    QTest::newRow("French Canada") << QStringList{"", "", "fr_CA.UTF-8"} << true;
    QTest::newRow("Britain") << QStringList{"", "", "en_GB.UTF-8"} << false;
    // LC_PAPER outranks LANG, and LC_ALL outranks both.
    QTest::newRow("Spain's paper in the United States' language")
        << QStringList{"", "es_ES.UTF-8", "en_US.UTF-8"} << false;
    QTest::newRow("LC_ALL over the paper") << QStringList{"es_MX.UTF-8", "en_US.UTF-8", ""} << false;
    QTest::newRow("the C locale") << QStringList{"C.UTF-8", "", ""} << false;
    // The C locale and an empty environment both fall back to A4.
    QTest::newRow("nothing set") << QStringList{"", "", ""} << false;
}

void TestExportar::papelDelLugar()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, carta);
    const char *nombres[] = {"LC_ALL", "LC_PAPER", "LANG"};
    // The earlier values are kept so that later rows and tests run in the environment they started
    // with.
    QByteArray antes[3];
    for (int i = 0; i < 3; ++i) {
        antes[i] = qgetenv(nombres[i]);
        // The rows set empty values rather than removing variables, so PapelDelLugar must treat an
        // empty variable as unset to reach the next one.
        qputenv(nombres[i], variables[i].toUtf8());
    }
    const Papel papel = PapelDelLugar();
    // Restored before the comparison, because a failing QCOMPARE returns from the function at
    // once.
    for (int i = 0; i < 3; ++i)
        qputenv(nombres[i], antes[i]);
    // toSize rounds, so Letter's 215.9 x 279.4 becomes 216 x 279.
    QCOMPARE(papel.hoja.toSize(), carta ? QSize(216, 279) : QSize(210, 297));
}

void TestExportar::elemento_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("numero"); // 0: turned down
    QTest::newRow("a number") << "Interna"
                              << "26" << 26;
    // The leading zero does not stop the text being read as a number.
    QTest::newRow("a number with a leading zero") << "Interna"
                                                  << "08" << 8;
    QTest::newRow("114") << "Interna"
                         << "114" << 114;
    // 113 lies inside the range but has no entry, so the range alone does not decide.
    QTest::newRow("113, which has no entry") << "Interna"
                                             << "113" << 0;
    QTest::newRow("0") << "Interna"
                       << "0" << 0;
    QTest::newRow("300") << "Interna"
                         << "300" << 0;
    QTest::newRow("a symbol") << "Interna"
                              << "Fe" << 26;
    // Symbols match in any case.
    QTest::newRow("a symbol in small letters") << "Interna"
                                               << "uuq" << 114;
    QTest::newRow("lawrencium's symbol of its time") << "Interna"
                                                     << "LW" << 103;
    QTest::newRow("a name in capitals") << "Interna"
                                        << "HIERRO" << 26;
    QTest::newRow("a name with an accent") << "Interna"
                                           << "hidrógeno" << 1;
    // Names match only in the loaded language: "iron" fails under the internal one, and "hierro"
    // fails once English is loaded.
    QTest::newRow("a name of another language") << "Interna"
                                                << "iron" << 0;
    QTest::newRow("the English name") << "ZXEnglish.lng"
                                      << "Iron" << 26;
    QTest::newRow("the Spanish name in English") << "ZXEnglish.lng"
                                                 << "hierro" << 0;
    // Cyrillic written in small letters still matches the Russian file's name.
    QTest::newRow("a Russian name in small letters") << "ZXРусский.lng"
                                                     << "железо" << 26;
    // A blank and a signed number are turned down, not trimmed or read as numbers.
    QTest::newRow("a blank") << "Interna"
                             << " " << 0;
    QTest::newRow("a sign") << "Interna"
                            << "-1" << 0;
}

void TestExportar::elemento()
{
    QFETCH(QString, idioma);
    QFETCH(QString, texto);
    QFETCH(int, numero);
    // The language decides which names are accepted.
    CargarIdioma(idioma, QString());
    try {
        QCOMPARE(int(LeerElemento(texto)), numero);
    } catch (const FalloExportacion &f) {
        // Only rows expecting rejection may land here; the rejection's line is printed otherwise.
        QVERIFY2(numero == 0, qPrintable(f.linea));
        QCOMPARE(f.estado, 2);
        QVERIFY(f.linea.startsWith(QStringLiteral("--element \"%1\": accepted values: ").arg(texto)));
    }
}

void TestExportar::idioma_data()
{
    QTest::addColumn<QString>("pedido");   // the option's value; <carpeta> stands for a temporary folder
    QTest::addColumn<QString>("guardado"); // the stored choice
    QTest::addColumn<QString>("nombre1");  // the name of element 1 read, empty: turned down
    QTest::newRow("a name of the program's folder") << "ZXEnglish.lng"
                                                    << "Interna"
                                                    << "Hydrogen";
    QTest::newRow("a name of the user's folder") << "ZXPropio.lng"
                                                 << "Interna"
                                                 << "Propio";
    QTest::newRow("a name in the current folder") << "ZXAqui.lng"
                                                  << "Interna"
                                                  << "Aqui";
    // A path is taken as given, whatever its ending.
    QTest::newRow("a path, any name") << "<carpeta>/traduccion.txt"
                                      << "Interna"
                                      << "Ruta";
    QTest::newRow("a name nowhere") << "ZXNinguno.lng"
                                    << "Interna"
                                    << "";
    // This file has no header and an entry keyed "Uno" instead of "1".
    QTest::newRow("a file without a key the program reads") << "<carpeta>/vacio.lng"
                                                            << "Interna"
                                                            << "";
    QTest::newRow("a folder") << "<carpeta>"
                              << "Interna"
                              << "";
    // An empty value here loads the stored choice; it is the command-line reader that turns
    // "--language=" down.
    QTest::newRow("none named: the stored choice") << ""
                                                   << "ZXEnglish.lng"
                                                   << "Hydrogen";
    // When the stored file is missing, the Spanish names built into the program are used.
    QTest::newRow("none named, the stored file gone: Spanish") << ""
                                                               << "ZXNinguno.lng"
                                                               << "Hidrógeno";
}

void TestExportar::idioma()
{
    QFETCH(QString, pedido);
    QFETCH(QString, guardado);
    QFETCH(QString, nombre1);
    // The folder is removed when it goes out of scope at the end of the row.
    QTemporaryDir carpeta;
    // One file in the user's folder, two with headers in the temporary folder, and one without a
    // header.
    prueba::escribir(QStringLiteral("ZXPropio.lng"), prueba::cabecera("P", "[ELEMENTS]\r\n1=Propio\r\n"),
                     prueba::carpetaUsuario());
    prueba::escribir(QStringLiteral("ZXAqui.lng"), prueba::cabecera("A", "[ELEMENTS]\r\n1=Aqui\r\n"), carpeta.path());
    prueba::escribir(QStringLiteral("traduccion.txt"), prueba::cabecera("R", "[ELEMENTS]\r\n1=Ruta\r\n"),
                     carpeta.path());
    prueba::escribir(QStringLiteral("vacio.lng"), "[ELEMENTS]\r\nUno=1\r\n", carpeta.path());
    // The choice is stored first; the last check shows that loading for an export leaves it
    // unchanged.
    GuardarIdioma(guardado);
    const QString anterior = QDir::currentPath();
    // The temporary folder becomes current, so "ZXAqui.lng" can be found only through the current
    // folder.
    QDir::setCurrent(carpeta.path());
    pedido.replace(QStringLiteral("<carpeta>"), carpeta.path());
    // The names are cleared so that a turned-down request shows as an empty name; a failed load
    // must leave them untouched.
    NombresElementos.fill(QString());
    try {
        CargarIdiomaExportado(pedido);
        // The folder is restored in both branches before any comparison that could return early.
        QDir::setCurrent(anterior);
        QCOMPARE(NombresElementos[1], nombre1);
    } catch (const FalloExportacion &f) {
        QDir::setCurrent(anterior);
        QVERIFY2(nombre1.isEmpty(), qPrintable(f.linea));
        QCOMPARE(f.estado, 2);
        // The placeholder is already replaced here, so the message must show the real path.
        QVERIFY(f.linea.startsWith(QStringLiteral("--language \"%1\": accepted values: ").arg(pedido)));
        QVERIFY(NombresElementos[1].isEmpty());
    }
    QCOMPARE(prueba::guardado(), guardado);
}

// The windows need an application object, which QTEST_MAIN creates before running the test
// functions.
QTEST_MAIN(TestExportar)
#include "tst_exportar.moc"
