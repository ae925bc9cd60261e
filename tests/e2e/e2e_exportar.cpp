// Exporting from the command line, end to end: the program started with
// --export writes each page in a language and on a paper, as a PDF whose
// texts stand where the page puts them or as a picture of the page, with no
// display at all; bad input and a file that cannot be written each give one
// line on standard error and their exit status, and leave no file; the stored
// language choice is read and never written. Through conCups.sh the exported
// pages are held word for word against the same pages printed from the
// windows on a PDF queue.

#include "Entorno.h"
#include "EntornoIdiomas.h"
#include "LecturaPdf.h"
#include "ServidorDePrueba.h"
#include "printing/ServicioImpresion.h"
#include "shell/Etiqueta.h"
#include "windows/frmGraficas.h"
#include "windows/frmImprimir.h"
#include "windows/frmTabla.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <atomic>
#include <optional>
#include <utility>

using prueba::LineaPdf;
using prueba::PaginaPdf;
using prueba::PalabraPdf;

namespace {

struct Resultado
{
    int estado = -1;
    QString salida, errores;
};

// The program's environment: settings and the user's language folder of the
// test's own, no display.
QProcessEnvironment entornoPrograma(const QString &carpeta)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(carpeta).filePath(QStringLiteral("config")));
    e.insert(QStringLiteral("XDG_DATA_HOME"), QDir(carpeta).filePath(QStringLiteral("datos")));
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        e.remove(QLatin1String(v));
    return e;
}

Resultado ejecutar(const QStringList &argumentos, const QString &carpeta,
                   const std::optional<QProcessEnvironment> &entorno = std::nullopt)
{
    QProcess p;
    p.setProgram(QStringLiteral(PROGRAMA));
    p.setArguments(argumentos);
    p.setWorkingDirectory(carpeta);
    p.setProcessEnvironment(entorno ? *entorno : entornoPrograma(carpeta));
    p.start();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
}

QStringList archivosEn(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

double medidaDe(const LineaPdf &l, const QString &borde)
{
    if (borde == QLatin1String("izq"))
        return l.izquierda;
    if (borde == QLatin1String("der"))
        return l.derecha;
    return (l.izquierda + l.derecha) / 2;
}

// A page's words moved to the top-left corner of its printable area, mm.
QList<PalabraPdf> desdeElArea(const PaginaPdf &pagina, QPointF origen)
{
    QList<PalabraPdf> palabras;
    for (const PalabraPdf &p : pagina.palabras)
        palabras.append({p.texto, QRectF(p.caja.topLeft() * prueba::MilimetrosPorPunto - origen,
                                         p.caja.size() * prueba::MilimetrosPorPunto)});
    return palabras;
}

// A PDF's page drawn in grey at 100 dots per inch.
QImage dibujada(const QString &pdf)
{
    QTemporaryDir carpeta;
    const QString base = carpeta.filePath(QStringLiteral("pagina"));
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                                                   QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// Whether a page printed on its long side came back turned so that its top
// lies on the portrait sheet's left edge: hydrogen then stands below helium.
bool haciaLaIzquierda(const PaginaPdf &vertical)
{
    const PalabraPdf *h = prueba::buscarPalabra(vertical, QStringLiteral("H"));
    const PalabraPdf *he = prueba::buscarPalabra(vertical, QStringLiteral("He"));
    return h && he && he->caja.center().y() < h->caja.center().y();
}

// The dark pixels of one picture, and how many of them have no ink (any
// grey) within a pixel on the other.
std::pair<int, int> tintaSinPareja(const QImage &una, const QImage &otra)
{
    const auto tinta = [](const QImage &i, int x, int y, int umbral) {
        return x >= 0 && y >= 0 && x < i.width() && y < i.height() && qGray(i.pixel(x, y)) < umbral;
    };
    int oscuros = 0, sueltos = 0;
    for (int y = 0; y < una.height(); ++y)
        for (int x = 0; x < una.width(); ++x) {
            if (!tinta(una, x, y, 128))
                continue;
            ++oscuros;
            bool pareja = false;
            for (int dy = -1; dy <= 1 && !pareja; ++dy)
                for (int dx = -1; dx <= 1 && !pareja; ++dx)
                    pareja = tinta(otra, x + dx, y + dy, 240);
            sueltos += pareja ? 0 : 1;
        }
    return {oscuros, sueltos};
}

QStringList textos(const QList<LineaPdf> &lineas)
{
    QStringList t;
    for (const LineaPdf &l : lineas)
        t << l.texto;
    return t;
}

} // namespace

class E2eExportar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void paginas_data();
    void paginas();
    void imagen_data();
    void imagen();
    void entradaMala_data();
    void entradaMala();
    void escrituraFallida_data();
    void escrituraFallida();
    void enteroONada();
    void sinPantalla_data();
    void sinPantalla();
    void ajustesIntactos_data();
    void ajustesIntactos();
    void ayudaYVersion_data();
    void ayudaYVersion();
    void gemelas_data();
    void gemelas();

private:
    QString ruta(const QString &nombre) const { return QDir(m_carpeta->path()).filePath(nombre); }
    QString imprimirDesdeLasVentanas(const QString &caso);
    void pulsar(QWidget *w);

    std::unique_ptr<QTemporaryDir> m_carpeta;
    bool m_ventanas = false;
    QStringList m_impresos;
};

void E2eExportar::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(PROGRAMA)).isExecutable());
}

void E2eExportar::init()
{
    m_carpeta = std::make_unique<QTemporaryDir>();
    QVERIFY(m_carpeta->isValid());
}

void E2eExportar::cleanupTestCase()
{
    for (const QString &pdf : std::as_const(m_impresos))
        QFile::remove(pdf);
    if (m_ventanas)
        prueba::reiniciar();
}

void E2eExportar::paginas_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QSizeF>("hoja");         // mm, as the page stands
    QTest::addColumn<QSizeF>("unidades");     // the table's 297 x 210, or none: millimetres
    QTest::addColumn<QString>("texto");       // a line of the page
    QTest::addColumn<QString>("borde");       // its edge held: "izq", "der" or "cen"
    QTest::addColumn<QPointF>("punto");       // that edge and the line's vertical middle
    QTest::addColumn<QStringList>("tambien"); // other lines of the page
    QTest::addColumn<QStringList>("nunca");   // lines it does not have

    const QSizeF a4(210, 297), carta(215.9, 279.4), legal(215.9, 355.6), a3(297, 420);
    const QSizeF mm, tabla(297, 210);
    const double valor = prueba::altoLinea("MS Sans Serif", 12) / 2;
    const double titulo = prueba::altoLinea("Times New Roman", 12) / 2;
    auto fila = [](const char *nombre, const QString &argumentos, QSizeF hoja, QSizeF unidades, const char *texto,
                   const char *borde, QPointF punto, const QStringList &tambien, const QStringList &nunca = {}) {
        QTest::newRow(nombre) << argumentos.split(QLatin1Char(' ')) << hoja << unidades << QString::fromUtf8(texto)
                              << QString::fromLatin1(borde) << punto << tambien << nunca;
    };
    // The sheet's name stands 40 mm right and 5 mm down of its corner.
    fila("sheet: iron by its symbol in any case, on A4", "--export sheet --element fE --paper A4 --output p.pdf", a4,
         mm, "Hierro", "izq", {60, 25 + valor}, {"Fe", "26", "Sólido", "Metal", "7,86 g/cm^3", "55,847 u"});
    fila("sheet: by its German name in capitals, margins 3,1, on Letter",
         "--export sheet --element EISEN --language ZXDeutsch.lng --margins 3,1 --paper Letter --output p.pdf", carta,
         mm, "Eisen", "izq", {50, 35 + valor}, {"Fe", "26"});
    fila("sheet: decimal commas, halves to the even centimetre",
         "--export sheet --element 114 --margins 2,5;1,5 --paper Legal --output p.pdf", legal, mm, "Ununquadio", "izq",
         {60, 25 + valor}, {"Uuq", "Sintético"});
    fila("graph: boiling points by group, on Legal",
         "--export graph --property boiling --order group --paper Legal --output p.pdf", legal, mm, "P. DE EBULLICIÓN",
         "cen", {107.309, 30 + titulo},
         {"Ordenados por grupo", "Máximo: Volframio-> 5930 ºC", "Mínimo: Helio-> -268,9 ºC"});
    fila("graph: atomic mass in English, on A3",
         "--export graph --property mass --language ZXEnglish.lng --paper A3 "
         "--output p.pdf",
         a3, mm, "ATOMIC MASS", "cen", {107.309, 30 + titulo},
         {"Sorted by atomic number", "Maximum: Ununquadium-> 289 u"});
    fila("table: the gases in English, on A4",
         "--export table --filter gases --language ZXEnglish.lng --paper A4 --output p.pdf", a4.transposed(), tabla,
         "PERIODIC TABLE OF THE ELEMENTS", "cen", {148, 25}, {"Gases", "BACKGROUND COLOUR"}, {"TEXT COLOUR"});
    fila("table: every cell, on Letter", "--export table --paper letter --output p.pdf", carta.transposed(), tabla,
         "Lantánidos", "der", {49, 172}, {"TABLA PERIÓDICA DE LOS ELEMENTOS", "COLOR DE LA LETRA"}, {"Vacía"});
    fila("table: no cell, on Legal", "--export table --filter none --paper Legal --output p.pdf", legal.transposed(),
         tabla, "Vacía", "cen", {148, 35}, {"COLOR DEL FONDO"}, {"COLOR DE LA LETRA"});
    fila("table: the liquids in Russian, on A3",
         "--export table --filter liquids --language ZXРусский.lng --paper A3 --output p.pdf", a3.transposed(), tabla,
         "ПЕРИОДИЧЕСКАЯ ТАБЛИЦА ЭЛЕМЕНТОВ", "cen", {148, 25}, {"ЦВЕТ ФОНА"}, {"ЦВЕТ БУКВ"});
}

// The page has the paper's size, and its lines stand where the page routine
// puts them on the paper's printable area: within half a millimetre for the
// edge held, one millimetre for the middle of the line's box.
void E2eExportar::paginas()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QSizeF, hoja);
    QFETCH(QSizeF, unidades);
    QFETCH(QString, texto);
    QFETCH(QString, borde);
    QFETCH(QPointF, punto);
    QFETCH(QStringList, tambien);
    QFETCH(QStringList, nunca);

    const Resultado r = ejecutar(argumentos, m_carpeta->path());
    QVERIFY2(r.estado == 0, qPrintable(r.errores));
    QCOMPARE(r.errores, QString());
    const PaginaPdf pagina = prueba::leerPdf(ruta(QStringLiteral("p.pdf")));
    const QSizeF tamano = pagina.tamano * prueba::MilimetrosPorPunto;
    QVERIFY2(qAbs(tamano.width() - hoja.width()) < 0.5 && qAbs(tamano.height() - hoja.height()) < 0.5,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(tamano.width()).arg(tamano.height())));

    // The exported page's printable area is the whole sheet.
    const QRectF area(QPointF(0, 0), hoja);
    const QPointF esperado = unidades.isEmpty()
                                 ? area.topLeft() + punto
                                 : area.topLeft() + QPointF(punto.x() * area.width() / unidades.width(),
                                                            punto.y() * area.height() / unidades.height());
    const QList<LineaPdf> lineas = prueba::unirEnLineas(pagina.palabras);
    const QStringList leidas = textos(lineas);
    for (const QString &otra : tambien)
        QVERIFY2(leidas.contains(otra), qPrintable(otra + QStringLiteral(" is missing from: ") + leidas.join(" | ")));
    for (const QString &otra : nunca)
        QVERIFY2(!leidas.contains(otra), qPrintable(otra));
    for (const LineaPdf &l : lineas) {
        // Every word on the printable area.
        QVERIFY2(area.adjusted(-0.2, -0.2, 0.2, 0.2)
                     .contains(QRectF(QPointF(l.izquierda, l.arriba), QPointF(l.derecha, l.abajo))),
                 qPrintable(l.texto));
    }
    for (const LineaPdf &l : lineas) {
        if (l.texto != texto)
            continue;
        QVERIFY2(qAbs(medidaDe(l, borde) - esperado.x()) < 0.5,
                 qPrintable(QString::number(medidaDe(l, borde) - esperado.x())));
        QVERIFY2(qAbs((l.arriba + l.abajo) / 2 - esperado.y()) < 1,
                 qPrintable(QString::number((l.arriba + l.abajo) / 2 - esperado.y())));
        return;
    }
    QFAIL(qPrintable(texto + QStringLiteral(" is not on the page: ") + leidas.join(QStringLiteral(" | "))));
}

void E2eExportar::imagen_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSizeF>("hoja");  // mm, as the page stands
    QTest::addColumn<QRectF>("tinta"); // where the ink lies, mm from the printable area; empty: anywhere on it
    auto fila = [](const char *nombre, const char *argumentos, int dpi, QSizeF hoja, QRectF tinta) {
        QTest::newRow(nombre) << QString::fromLatin1(argumentos).split(QLatin1Char(' ')) << dpi << hoja << tinta;
    };
    // The sheet's frame, 160 x 90 mm at its margins, bounds its ink.
    fila("sheet on A4 at 150 dpi", "--export sheet --paper A4 --dpi 150 --output p.png", 150, {210, 297},
         {20, 20, 160, 90});
    fila("sheet on A4 at 300 dpi, margins 3,1", "--export sheet --paper A4 --margins 3,1 --output p.png", 300,
         {210, 297}, {10, 30, 160, 90});
    fila("table on Letter at 150 dpi", "--export table --paper Letter --dpi 150 --output p.PNG", 150, {279.4, 215.9},
         {});
}

// The picture is the whole sheet at the resolution, white, with the page's ink
// on the printable area only.
void E2eExportar::imagen()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, dpi);
    QFETCH(QSizeF, hoja);
    QFETCH(QRectF, tinta);
    const Resultado r = ejecutar(argumentos, m_carpeta->path());
    QVERIFY2(r.estado == 0, qPrintable(r.errores));
    const QImage imagen(ruta(argumentos.last()));
    QVERIFY(!imagen.isNull());
    const auto pixeles = [dpi](double mm) { return mm * dpi / 25.4; };
    QCOMPARE(imagen.size(), QSize(qRound(pixeles(hoja.width())), qRound(pixeles(hoja.height()))));
    QCOMPARE(imagen.dotsPerMeterX(), qRound(dpi / 0.0254));

    QRect medida;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (qGray(imagen.pixel(x, y)) < 128)
                medida |= QRect(x, y, 1, 1);
    const QRectF area(0, 0, pixeles(hoja.width()), pixeles(hoja.height()));
    QVERIFY2(area.adjusted(-1, -1, 1, 1).contains(QRectF(medida)), qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                                                                  .arg(medida.x())
                                                                                  .arg(medida.y())
                                                                                  .arg(medida.width())
                                                                                  .arg(medida.height())));
    QCOMPARE(imagen.pixel(0, 0), qRgb(255, 255, 255));
    if (tinta.isEmpty())
        return;
    const QRectF esperada(area.topLeft() + QPointF(pixeles(tinta.x()), pixeles(tinta.y())),
                          QSizeF(pixeles(tinta.width()), pixeles(tinta.height())));
    QVERIFY2(qAbs(medida.left() - esperada.left()) <= 2 && qAbs(medida.top() - esperada.top()) <= 2 &&
                 qAbs(medida.right() + 1 - esperada.right()) <= 2 && qAbs(medida.bottom() + 1 - esperada.bottom()) <= 2,
             qPrintable(QStringLiteral("ink %1,%2 to %3,%4")
                            .arg(medida.left())
                            .arg(medida.top())
                            .arg(medida.right())
                            .arg(medida.bottom())));
}

void E2eExportar::entradaMala_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("linea"); // how the one line on standard error begins
    auto fila = [](const char *nombre, const QString &argumentos, const char *linea) {
        QTest::newRow(nombre) << argumentos.split(QLatin1Char(' ')) << QString::fromUtf8(linea);
    };
    fila("no page", "--output p.pdf --paper A4", "zendrix: --export is missing; accepted values: sheet, graph, table");
    fila("a page that is none", "--export chart --output p.pdf",
         "zendrix: --export \"chart\": accepted values: sheet, graph, table");
    fila("no file", "--export sheet", "zendrix: --output is missing; accepted values: FILE.pdf, FILE.png");
    fila("a kind of file that is none", "--export sheet --output p.jpg",
         "zendrix: --output \"p.jpg\": accepted values: FILE.pdf, FILE.png");
    fila("a paper that is none", "--export table --paper B5 --output p.pdf",
         "zendrix: --paper \"B5\": accepted values: A4, Letter, Legal, A3");
    fila("a resolution too fine", "--export table --dpi 2400 --output p.png",
         "zendrix: --dpi \"2400\": accepted values: a whole number from 10 to 1200");
    fila("element 113", "--export sheet --element 113 --output p.pdf", "zendrix: --element \"113\": accepted values: ");
    fila("a name no element has", "--export sheet --element Narnio --output p.pdf",
         "zendrix: --element \"Narnio\": accepted values: ");
    fila("a name in another language", "--export sheet --element iron --output p.pdf",
         "zendrix: --element \"iron\": accepted values: ");
    fila("margins off the paper", "--export sheet --margins 25,2 --paper A4 --output p.pdf",
         "zendrix: --margins \"25,2\": accepted values: TOP,SIDE in centimetres");
    fila("margins that are not two numbers", "--export sheet --margins 2,5,1 --output p.pdf",
         "zendrix: --margins \"2,5,1\": accepted values: TOP,SIDE in centimetres");
    fila("a filter on the sheet", "--export sheet --filter gases --output p.pdf",
         "zendrix: --filter: only with --export table");
    fila("a resolution for a PDF", "--export table --dpi 300 --output p.pdf",
         "zendrix: --dpi: only with --output FILE.png");
    fila("a language file that is not there", "--export table --language ZXNinguno.lng --output p.pdf",
         "zendrix: --language \"ZXNinguno.lng\": accepted values: a language file's name");
    fila("a folder as the language file", "--export table --language . --output p.pdf",
         "zendrix: --language \".\": accepted values: a language file's name");
    fila("a picture as the language file", "--export table --language imagen.png --output p.pdf",
         "zendrix: --language \"imagen.png\": accepted values: a language file's name");
    fila("an option the program does not have", "--export table --colour red --output p.pdf",
         "zendrix: Unknown option 'colour'; zendrix --help lists the options");
    fila("an option without its value", "--export table --output p.pdf --paper",
         "zendrix: --paper is missing its value; accepted values: A4, Letter, Legal, A3");
    fila("a word that is no option", "--export table gases --output p.pdf",
         "zendrix: \"gases\": not an option; zendrix --help lists the options");
}

// One line on standard error, exit status 2, nothing written.
void E2eExportar::entradaMala()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QString, linea);
    QImage(8, 8, QImage::Format_RGB32).save(ruta(QStringLiteral("imagen.png")));
    const QStringList antes = archivosEn(m_carpeta->path());
    const Resultado r = ejecutar(argumentos, m_carpeta->path());
    QCOMPARE(r.estado, 2);
    QVERIFY2(r.errores.startsWith(linea), qPrintable(r.errores));
    QCOMPARE(r.errores.count(QLatin1Char('\n')), 1);
    QVERIFY(r.errores.endsWith(QLatin1Char('\n')));
    QCOMPARE(r.salida, QString());
    QCOMPARE(archivosEn(m_carpeta->path()), antes);
}

void E2eExportar::escrituraFallida_data()
{
    QTest::addColumn<QString>("salida");
    QTest::newRow("a folder that is not there") << "no/hay/p.pdf";
    QTest::newRow("a folder in the file's place") << "carpeta.pdf";
    QTest::newRow("a file in the folder's place") << "archivo/p.png";
}

// One line naming the file, exit status 1, nothing left behind.
void E2eExportar::escrituraFallida()
{
    QFETCH(QString, salida);
    QVERIFY(QDir(m_carpeta->path()).mkdir(QStringLiteral("carpeta.pdf")));
    prueba::escribir(QStringLiteral("archivo"), "not a folder", m_carpeta->path());
    const QStringList antes = archivosEn(m_carpeta->path());
    const Resultado r = ejecutar(
        {QStringLiteral("--export"), QStringLiteral("table"), QStringLiteral("--output"), salida}, m_carpeta->path());
    QCOMPARE(r.estado, 1);
    QVERIFY2(r.errores.startsWith(QStringLiteral("zendrix: cannot write %1: ").arg(salida)), qPrintable(r.errores));
    QCOMPARE(r.errores.count(QLatin1Char('\n')), 1);
    QCOMPARE(archivosEn(m_carpeta->path()), antes);
    QVERIFY(QFileInfo(ruta(QStringLiteral("carpeta.pdf"))).isDir());
}

// A file already there stays as it was when an export fails, and is replaced
// whole when one succeeds; nothing is left beside it either way.
void E2eExportar::enteroONada()
{
    const QByteArray viejo = "the old file";
    prueba::escribir(QStringLiteral("p.pdf"), viejo, m_carpeta->path());
    const Resultado mal =
        ejecutar(QStringLiteral("--export sheet --element 113 --output p.pdf").split(' '), m_carpeta->path());
    QCOMPARE(mal.estado, 2);
    QFile archivo(ruta(QStringLiteral("p.pdf")));
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    QCOMPARE(archivo.readAll(), viejo);
    archivo.close();

    const Resultado bien =
        ejecutar(QStringLiteral("--export sheet --element 2 --output p.pdf").split(' '), m_carpeta->path());
    QCOMPARE(bien.estado, 0);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    QVERIFY(archivo.readAll().startsWith("%PDF-"));
    QCOMPARE(archivosEn(m_carpeta->path()), QStringList{QStringLiteral("p.pdf")});
    QVERIFY(textos(prueba::lineasDe(archivo.fileName())).contains(QStringLiteral("Helio")));
}

void E2eExportar::sinPantalla_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=VALUE set for the program, with no display otherwise
    QTest::newRow("no display at all") << QStringList{};
    QTest::newRow("an X display that does not answer") << QStringList{"DISPLAY=:987"};
    QTest::newRow("the X platform asked for, no X server") << QStringList{"QT_QPA_PLATFORM=xcb"};
    QTest::newRow("a Wayland display that does not answer")
        << QStringList{"WAYLAND_DISPLAY=ninguno", "QT_QPA_PLATFORM=wayland"};
}

// The export runs by itself on the offscreen platform, whatever the session
// says about displays, and says nothing when all is well.
void E2eExportar::sinPantalla()
{
    QFETCH(QStringList, variables);
    QProcessEnvironment entorno = entornoPrograma(m_carpeta->path());
    for (const QString &v : variables)
        entorno.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    const Resultado r =
        ejecutar(QStringLiteral("--export graph --output p.pdf").split(' '), m_carpeta->path(), entorno);
    QCOMPARE(r.estado, 0);
    QCOMPARE(r.errores, QString());
    QCOMPARE(r.salida, QString());
    QVERIFY(textos(prueba::lineasDe(ruta(QStringLiteral("p.pdf")))).contains(QStringLiteral("DENSIDAD")));
}

void E2eExportar::ajustesIntactos_data()
{
    QTest::addColumn<QString>("guardado"); // the stored choice; empty: no settings file
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("the stored choice is the page's language")
        << "ZXEnglish.lng" << QStringList{} << "PERIODIC TABLE OF THE ELEMENTS";
    QTest::newRow("a language named over the stored one")
        << "ZXEnglish.lng" << QStringList{"--language", "ZXDeutsch.lng"} << "PERIODENSYSTEM DER ELEMENTE";
    QTest::newRow("a stored file that is gone: Spanish")
        << "ZXKlingon.lng" << QStringList{} << "TABLA PERIÓDICA DE LOS ELEMENTOS";
    QTest::newRow("nothing stored: Spanish, and no settings made")
        << "" << QStringList{} << "TABLA PERIÓDICA DE LOS ELEMENTOS";
}

// The settings file keeps its bytes and its time, and its folder its files.
void E2eExportar::ajustesIntactos()
{
    QFETCH(QString, guardado);
    QFETCH(QStringList, argumentos);
    QFETCH(QString, titulo);
    const QString carpeta = ruta(QStringLiteral("config/Zendrix"));
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("Zendrix.conf"));
    if (!guardado.isEmpty())
        prueba::escribir(QStringLiteral("Zendrix.conf"), "[Config]\nIdioma=" + guardado.toUtf8() + "\n", carpeta);
    const QDateTime hora = QFileInfo(archivo).lastModified();
    const QStringList antes = archivosEn(ruta(QStringLiteral("config")));
    QTest::qWait(20); // a write would show in the time

    const Resultado r = ejecutar(QStringList{"--export", "table", "--output", "p.pdf"} + argumentos, m_carpeta->path());
    QVERIFY2(r.estado == 0, qPrintable(r.errores));
    QVERIFY(textos(prueba::lineasDe(ruta(QStringLiteral("p.pdf")))).contains(titulo));
    QCOMPARE(archivosEn(ruta(QStringLiteral("config"))), antes);
    if (guardado.isEmpty())
        return;
    QCOMPARE(QFileInfo(archivo).lastModified(), hora);
    QFile f(archivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), "[Config]\nIdioma=" + guardado.toUtf8() + "\n");
    QCOMPARE(archivosEn(carpeta), QStringList{QStringLiteral("Zendrix.conf")});
}

void E2eExportar::ayudaYVersion_data()
{
    QTest::addColumn<QString>("opcion");
    QTest::addColumn<QStringList>("lineas");
    const QStringList ayuda{"Usage: ",
                            "--export <sheet|graph|table>",
                            "--output <FILE.pdf|FILE.png>",
                            "--element <N|SYMBOL|NAME>",
                            "--property <density|mass|melting|boiling>",
                            "--order <number|group>",
                            "--filter <all|solids|liquids|gases|synthetic|none>",
                            "--language <FILE>",
                            "--margins <TOP,SIDE>",
                            "--paper <A4|Letter|Legal|A3>",
                            "--dpi <N>",
                            "zendrix --export table --filter gases --language ZXEnglish.lng --output gases.pdf"};
    QTest::newRow("--help") << "--help" << ayuda;
    QTest::newRow("-h") << "-h" << ayuda;
    QTest::newRow("--version") << "--version" << QStringList{"Zendrix 4.00\n"};
}

// Each on standard output, exit status 0, and no window: no display is set.
void E2eExportar::ayudaYVersion()
{
    QFETCH(QString, opcion);
    QFETCH(QStringList, lineas);
    const Resultado r = ejecutar({opcion}, m_carpeta->path());
    QCOMPARE(r.estado, 0);
    QCOMPARE(r.errores, QString());
    for (const QString &l : lineas)
        QVERIFY2(r.salida.contains(l), qPrintable(l));
    QCOMPARE(archivosEn(m_carpeta->path()), QStringList{});
}

void E2eExportar::gemelas_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QStringList>("argumentos");
    auto fila = [](const char *caso, const char *argumentos) {
        QTest::newRow(caso) << QString::fromLatin1(caso)
                            << QString::fromLatin1(argumentos).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    fila("sheet of iron at margins 3,1", "--export sheet --element 26 --margins 3,1");
    fila("graph of the boiling points by group", "--export graph --property boiling --order group");
    fila("table of the gases", "--export table --filter gases");
    fila("table in English", "--export table --language ZXEnglish.lng");
}

void E2eExportar::pulsar(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
}

// The same page printed from the windows, as a user asks for it there.
QString E2eExportar::imprimirDesdeLasVentanas(const QString &caso)
{
    if (!m_ventanas) {
        prueba::prepararEntorno();
        prueba::copiarIncluido(QStringLiteral("ZXEnglish.lng"));
        prueba::iniciar<frmTabla>();
        m_ventanas = true;
    }
    Etiqueta *boton = nullptr;
    if (caso.startsWith(QLatin1String("sheet"))) {
        auto *principal = static_cast<frmTabla *>(Ventana::Buscar(QStringLiteral("frmTabla")));
        prueba::elegirEnLista(principal->Selector(), 26);
        pulsar(principal->findChild<Etiqueta *>(QStringLiteral("lblImprimir")));
        auto *imprimir = static_cast<frmImprimir *>(Ventana::Buscar(QStringLiteral("frmImprimir")));
        for (QLineEdit *margen : {imprimir->txtSup(), imprimir->txtLat()}) {
            QTest::mouseDClick(margen, Qt::LeftButton);
            QTest::keyClick(margen, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(margen, margen == imprimir->txtSup() ? QStringLiteral("3") : QStringLiteral("1"));
        }
        boton = imprimir->findChild<Etiqueta *>(QStringLiteral("lblImprimir"));
    } else if (caso.startsWith(QLatin1String("graph"))) {
        auto *graficas = Ventana::Buscar(QStringLiteral("frmGraficas"));
        graficas->show();
        prueba::elegirFila(graficas->findChild<QComboBox *>(QStringLiteral("cboLista")), GraficaEbullicion);
        QTest::mouseClick(graficas->findChild<QAbstractButton *>(QStringLiteral("optCol")), Qt::LeftButton);
        boton = graficas->findChild<Etiqueta *>(QStringLiteral("lblImprimirGrafica"));
    } else {
        auto *tabla = Ventana::Buscar(QStringLiteral("frmTabla2"));
        tabla->show();
        if (caso.contains(QLatin1String("English"))) {
            QTest::mouseClick(tabla->findChild<QAbstractButton *>(QStringLiteral("optTodos")), Qt::LeftButton);
            prueba::elegir(QStringLiteral("ZXEnglish.lng"));
            prueba::pulsarCargar();
        } else {
            QTest::mouseClick(tabla->findChild<QAbstractButton *>(QStringLiteral("optGases")), Qt::LeftButton);
        }
        boton = tabla->findChild<Etiqueta *>(QStringLiteral("lblImprimirTabla"));
    }
    // The job may reach the print server a moment after the press.
    const int antes = prueba::ultimoTrabajo();
    pulsar(boton);
    if (!QTest::qWaitFor([antes] { return prueba::ultimoTrabajo() > antes; }, 30000))
        return {};
    const QString pdf = prueba::esperarPdf(prueba::ultimoTrabajo());
    if (!pdf.isEmpty())
        m_impresos << pdf;
    return pdf;
}

// The pages have the same words, each with its left and right edges within
// a tenth of a millimetre of the same place on the printable area, and the
// same ink: drawn at 100 dots per inch, every dark pixel of either page has
// ink within a pixel (a quarter of a millimetre) on the other, but for one
// in two hundred of them, where lines and letters smoothed differently meet
// (the print queue writes the faces anew: an italic title's accents and
// serifs land a pixel apart). A page out of place leaves most of its ink
// alone. The words' heights are not held: the queue's faces have other
// ascents. CAPTURAS=DIR keeps both PDFs there.
void E2eExportar::gemelas()
{
    QFETCH(QString, caso);
    QFETCH(QStringList, argumentos);
    if (qEnvironmentVariableIsEmpty("ZENDRIX_PDF"))
        QSKIP("the printed twins need a print queue: run through conCups.sh");

    const QString impreso = imprimirDesdeLasVentanas(caso);
    QVERIFY(!impreso.isEmpty());
    const QString exportado = ruta(QStringLiteral("exportada.pdf"));
    const Resultado r = ejecutar(argumentos + QStringList{"--paper", "A4", "--output", exportado}, m_carpeta->path());
    QVERIFY2(r.estado == 0, qPrintable(r.errores));
    if (const QString capturas = qEnvironmentVariable("CAPTURAS"); !capturas.isEmpty()) {
        const QString base = QDir(capturas).filePath(caso.section(QLatin1Char(' '), 0, 0) + QLatin1Char('-') +
                                                     caso.section(QLatin1Char(' '), -1));
        QFile::remove(base + QStringLiteral("-impresa.pdf"));
        QFile::remove(base + QStringLiteral("-exportada.pdf"));
        QFile::copy(impreso, base + QStringLiteral("-impresa.pdf"));
        QFile::copy(exportado, base + QStringLiteral("-exportada.pdf"));
    }

    const PaginaPdf leida = prueba::leerPdf(impreso);
    const PaginaPdf apaisada = prueba::enApaisada(leida);
    const bool girada = apaisada.tamano != leida.tamano;
    // The paper the print job laid the page out on: the default queue's.
    const std::atomic<bool> esperando{false};
    Papel papel = ServicioDelSistema()->BuscarCola(esperando).papel;
    papel.orientacion = caso.startsWith(QLatin1String("table")) ? Orientacion::Apaisada : Orientacion::Vertical;
    const QList<PalabraPdf> impresas = desdeElArea(apaisada, papel.AreaImprimible().topLeft());
    const QList<PalabraPdf> exportadas = desdeElArea(prueba::leerPdf(exportado), QPointF());

    QVERIFY(impresas.size() > 20);
    QStringList a, b;
    for (const PalabraPdf &p : impresas)
        a << p.texto;
    for (const PalabraPdf &p : exportadas)
        b << p.texto;
    a.sort();
    b.sort();
    QCOMPARE(b, a);
    for (const PalabraPdf &p : impresas) {
        const PalabraPdf *cerca = nullptr;
        for (const PalabraPdf &e : exportadas)
            if (e.texto == p.texto && (!cerca || QLineF(e.caja.center(), p.caja.center()).length() <
                                                     QLineF(cerca->caja.center(), p.caja.center()).length()))
                cerca = &e;
        const double izquierda = cerca->caja.left() - p.caja.left();
        const double derecha = cerca->caja.right() - p.caja.right();
        QVERIFY2(qAbs(izquierda) < 0.1 && qAbs(derecha) < 0.1,
                 qPrintable(QStringLiteral("%1 is %2 mm off").arg(p.texto).arg(qMax(izquierda, derecha))));
    }

    QImage tintaImpresa = dibujada(impreso);
    if (girada)
        tintaImpresa = tintaImpresa.transformed(QTransform().rotate(haciaLaIzquierda(leida) ? 90 : -90));
    const QImage tintaExportada = dibujada(exportado);
    QCOMPARE(tintaExportada.size(), tintaImpresa.size());
    const auto [oscuros, sueltos] = tintaSinPareja(tintaImpresa, tintaExportada);
    const auto [oscuros2, sueltos2] = tintaSinPareja(tintaExportada, tintaImpresa);
    QVERIFY(oscuros > 1000 && oscuros2 > 1000);
    QVERIFY2(sueltos * 200 <= oscuros && sueltos2 * 200 <= oscuros2,
             qPrintable(QStringLiteral("printed: %1 of %2 dark pixels alone; exported: %3 of %4")
                            .arg(sueltos)
                            .arg(oscuros)
                            .arg(sueltos2)
                            .arg(oscuros2)));
}

QTEST_MAIN(E2eExportar)
#include "e2e_exportar.moc"
