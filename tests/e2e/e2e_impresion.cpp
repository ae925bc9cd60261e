// Real printing, end to end: the program's windows print the data sheet, the
// graph page and the table page (with no filter and with "Gases") on a PDF
// queue of a print server of its own (conCups.sh), and the texts of each PDF
// are read back with pdftotext and held against their places on the page. A
// bad margin, a missing default printer, a print server that does not answer
// and a queue that refuses jobs each give the error box and no job.

#include "CajaMensaje.h"
#include "Entorno.h"
#include "pages/SuperficieGrabada.h"
#include "shell/Etiqueta.h"
#include "windows/frmGraficas.h"
#include "windows/frmImprimir.h"
#include "windows/frmTabla.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cups/cups.h>

#include <memory>

namespace {

constexpr double MilimetrosPorPunto = 25.4 / 72;

// One line of text of a PDF page, in millimetres from the paper's corner.
struct LineaPdf
{
    QString texto;
    double izquierda, abajo, derecha, arriba;
};

// A word of a PDF page and its box, in points from the page's top-left corner.
struct PalabraPdf
{
    QString texto;
    QRectF caja;
};

struct PaginaPdf
{
    QSizeF tamano; // points
    QList<PalabraPdf> palabras;
};

PaginaPdf leerPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression hoja(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression palabra(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    PaginaPdf pagina;
    const QRegularExpressionMatch tamano = hoja.match(html);
    pagina.tamano = QSizeF(tamano.captured(1).toDouble(), tamano.captured(2).toDouble());
    for (const QRegularExpressionMatch &m : palabra.globalMatch(html)) {
        QString texto = m.captured(5);
        texto.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pagina.palabras.append({texto, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return pagina;
}

// Words in the order read, joined into lines, in millimetres.
QList<LineaPdf> unirEnLineas(const QList<PalabraPdf> &palabras)
{
    QList<LineaPdf> lineas;
    for (const PalabraPdf &p : palabras) {
        const QRectF c(p.caja.topLeft() * MilimetrosPorPunto, p.caja.bottomRight() * MilimetrosPorPunto);
        // Words of one line follow each other at the same height.
        if (!lineas.isEmpty() && qAbs(lineas.last().abajo - c.bottom()) < 0.3 && c.left() > lineas.last().derecha &&
            c.left() - lineas.last().derecha < 3) {
            lineas.last().texto += QLatin1Char(' ') + p.texto;
            lineas.last().derecha = c.right();
        } else {
            lineas.append({p.texto, c.left(), c.bottom(), c.right(), c.top()});
        }
    }
    return lineas;
}

QList<LineaPdf> lineasDe(const QString &pdf)
{
    return unirEnLineas(leerPdf(pdf).palabras);
}

const PalabraPdf *buscarPalabra(const PaginaPdf &pagina, const QString &texto)
{
    for (const PalabraPdf &p : pagina.palabras)
        if (p.texto == texto)
            return &p;
    return nullptr;
}

// The lines of a page printed in landscape, on the landscape sheet. The
// queue may give it back as a portrait page with the content turned a
// quarter, either way: hydrogen's symbol stands left of helium's on the
// landscape sheet, which tells the way.
QList<LineaPdf> lineasApaisadas(const QString &pdf)
{
    PaginaPdf pagina = leerPdf(pdf);
    const QSizeF t = pagina.tamano;
    const PalabraPdf *h = buscarPalabra(pagina, QStringLiteral("H"));
    const PalabraPdf *he = buscarPalabra(pagina, QStringLiteral("He"));
    if (t.width() >= t.height() || !h || !he)
        return unirEnLineas(pagina.palabras);
    // Turned back: the landscape sheet is t.height() wide and t.width() high.
    const bool haciaLaIzquierda = he->caja.center().y() < h->caja.center().y();
    for (PalabraPdf &p : pagina.palabras) {
        const QRectF c = p.caja;
        p.caja = haciaLaIzquierda
                     ? QRectF(QPointF(t.height() - c.bottom(), c.left()), QPointF(t.height() - c.top(), c.right()))
                     : QRectF(QPointF(c.top(), t.width() - c.right()), QPointF(c.bottom(), t.width() - c.left()));
    }
    return unirEnLineas(pagina.palabras);
}

int trabajos()
{
    cups_job_t *lista = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lista, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(n, lista);
    return n;
}

// The number of the last job the server took, 0 if none.
int ultimoTrabajo()
{
    cups_job_t *lista = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lista, nullptr, 0, CUPS_WHICHJOBS_ALL);
    int ultimo = 0;
    for (int i = 0; i < n; ++i)
        ultimo = std::max(ultimo, lista[i].id);
    cupsFreeJobs(n, lista);
    return ultimo;
}

} // namespace

class E2eImpresion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void hoja_data();
    void hoja();
    void marcoDeLaHoja();
    void grafica_data();
    void grafica();
    void tabla_data();
    void tabla();
    void errorSinTrabajo_data();
    void errorSinTrabajo();

private:
    void pulsar(QWidget *w);
    QString imprimirYEsperar(QWidget *boton);

    frmImprimir *m_imprimir = nullptr;
    frmGraficas *m_graficas = nullptr;
    QPointF m_origen; // the printable area's corner on the paper, mm
    QString m_pdfHoja;
    QList<LineaPdf> m_hoja;
    QList<LineaPdf> m_grafica;
    QList<LineaPdf> m_tabla, m_tablaGases;
    QRectF m_areaApaisada; // the printable area of a landscape sheet, mm
    QStringList m_pdfs;
};

void E2eImpresion::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("ZENDRIX_PDF").isEmpty(), "run through conCups.sh");
    prueba::prepararEntorno();
    auto *principal = prueba::iniciar<frmTabla>();
    QVERIFY(principal);
    m_imprimir = qobject_cast<frmImprimir *>(Ventana::Buscar(QStringLiteral("frmImprimir")));
    m_graficas = qobject_cast<frmGraficas *>(Ventana::Buscar(QStringLiteral("frmGraficas")));
    QVERIFY(m_imprimir && m_graficas);

    const QPrinter cola(QPrinterInfo::printerInfo(qEnvironmentVariable("ZENDRIX_COLA")));
    const QMarginsF margenes = cola.pageLayout().margins(QPageLayout::Millimeter);
    m_origen = QPointF(margenes.left(), margenes.top());

    // As a user: IMPRIMIR on the main window, then on the print window.
    pulsar(principal->findChild<Etiqueta *>(QStringLiteral("lblImprimir")));
    QVERIFY(m_imprimir->isVisible());
    const QString hoja = imprimirYEsperar(m_imprimir->findChild<Etiqueta *>(QStringLiteral("lblImprimir")));
    QVERIFY(!hoja.isEmpty());
    m_pdfHoja = hoja;
    m_hoja = lineasDe(hoja);

    m_graficas->show();
    const QString grafica = imprimirYEsperar(m_graficas->findChild<Etiqueta *>(QStringLiteral("lblImprimirGrafica")));
    QVERIFY(!grafica.isEmpty());
    m_grafica = lineasDe(grafica);

    // IMPRIMIR TABLA on the table window, with no filter and then with "Gases".
    QPageLayout apaisada = cola.pageLayout();
    apaisada.setOrientation(QPageLayout::Landscape);
    m_areaApaisada = apaisada.paintRect(QPageLayout::Millimeter);
    auto *tabla = Ventana::Buscar(QStringLiteral("frmTabla2"));
    QVERIFY(tabla);
    tabla->show();
    auto *imprimirTabla = tabla->findChild<Etiqueta *>(QStringLiteral("lblImprimirTabla"));
    const QString todos = imprimirYEsperar(imprimirTabla);
    QVERIFY(!todos.isEmpty());
    m_tabla = lineasApaisadas(todos);
    QTest::mouseClick(tabla->findChild<QAbstractButton *>(QStringLiteral("optGases")), Qt::LeftButton);
    const QString gases = imprimirYEsperar(imprimirTabla);
    QVERIFY(!gases.isEmpty());
    m_tablaGases = lineasApaisadas(gases);
}

void E2eImpresion::cleanupTestCase()
{
    for (const QString &pdf : std::as_const(m_pdfs))
        QFile::remove(pdf);
    prueba::reiniciar();
}

void E2eImpresion::pulsar(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
}

// Prints with the button and waits for the PDF of the new job.
QString E2eImpresion::imprimirYEsperar(QWidget *boton)
{
    const int antes = ultimoTrabajo();
    pulsar(boton);
    const int trabajo = ultimoTrabajo();
    if (trabajo <= antes)
        return {};
    const QString pdf =
        QDir(qEnvironmentVariable("ZENDRIX_PDF")).filePath(QStringLiteral("Zendrix-job_%1.pdf").arg(trabajo));
    m_pdfs << pdf;
    // The PDF arrives a moment after the job; it is complete when the job is.
    for (int i = 0; i < 600; ++i) {
        cups_job_t *lista = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lista, nullptr, 0, CUPS_WHICHJOBS_COMPLETED);
        bool hecho = false;
        for (int j = 0; j < n; ++j)
            hecho = hecho || lista[j].id == trabajo;
        cupsFreeJobs(n, lista);
        if (hecho && QFileInfo(pdf).size() > 0)
            return pdf;
        QTest::qWait(50);
    }
    return {};
}

namespace {

// The height of a line of text in a face, in millimetres.
double altoLinea(const char *cara, double puntos)
{
    SuperficieGrabada s;
    s.PonerEscala(Unidad::Milimetros);
    s.Fuente.nombre = QLatin1String(cara);
    s.Fuente.puntos = puntos;
    return s.AltoTexto(QStringLiteral("X"));
}

void columnas()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("borde"); // the edge held: "izq", "der" or "cen"
    QTest::addColumn<double>("x");      // mm from the printable area
    QTest::addColumn<double>("y");      // the top of the text
    QTest::addColumn<double>("alto");   // its line height
}

// Where the text stands, within half a millimetre. The reader measures a
// word's bottom where the face's line ends, and its top a little below the
// top of the line: the bottom is held.
void comprobar(const QList<LineaPdf> &pagina, QPointF origen)
{
    QFETCH(QString, texto);
    QFETCH(QString, borde);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, alto);
    QStringList leidas;
    for (const LineaPdf &l : pagina) {
        leidas << l.texto;
        if (l.texto != texto.simplified())
            continue;
        const double medido = borde == QLatin1String("izq")   ? l.izquierda
                              : borde == QLatin1String("der") ? l.derecha
                                                              : (l.izquierda + l.derecha) / 2;
        QVERIFY2(qAbs(medido - origen.x() - x) < 0.5, qPrintable(QString::number(medido - origen.x())));
        QVERIFY2(qAbs(l.abajo - origen.y() - (y + alto)) < 0.5, qPrintable(QString::number(l.abajo - origen.y())));
        return;
    }
    QFAIL(qPrintable(QStringLiteral("not printed; the page reads: ") + leidas.join(QStringLiteral(" | "))));
}

} // namespace

void E2eImpresion::hoja_data()
{
    columnas();
    const double rotulo = altoLinea("MS Sans Serif", 10);
    const double valor = altoLinea("MS Sans Serif", 12);
    auto fila = [](const char *texto, double x, double y, double alto) {
        QTest::newRow(texto) << QString::fromUtf8(texto) << "izq" << x << y << alto;
    };
    fila("Nombre", 23, 25, rotulo);
    fila("Símbolo", 23, 40, rotulo);
    fila("Nº atómico", 23, 55, rotulo);
    fila("Estado", 23, 70, rotulo);
    fila("Propiedades", 23, 85, rotulo);
    fila("Masa atómica", 23, 100, rotulo);
    fila("P. de ebullición", 93, 40, rotulo);
    fila("P. de fusión", 93, 55, rotulo);
    fila("Densidad", 93, 70, rotulo);
    fila("Valencia", 93, 85, rotulo);
    fila("Estructura electrónica", 91, 100, rotulo);
    fila("Hidrógeno", 60, 25, valor);
    fila("H", 60, 40, valor);
    fila("1,0079 u", 60, 100, valor);
    fila("0,071 g/cm^3", 135, 70, valor);
    fila("1s1", 135, 100, valor);
    fila("No metal", 60, 85, valor);
    fila("-252,7 ºC", 135, 40, valor);
    fila("-259,9 ºC", 135, 55, valor);
    fila("Gaseoso", 60, 70, valor);
}

// The sheet of element 1 at margins 2 and 2.
void E2eImpresion::hoja()
{
    comprobar(m_hoja, m_origen);
}

// The ruling's outer frame, from (20, 20) to (180, 110) mm of the printable
// area, on the page drawn at ten pixels to the millimetre: the texts lie
// inside it, so it bounds all the ink.
void E2eImpresion::marcoDeLaHoja()
{
    QTemporaryDir carpeta;
    const QString base = carpeta.filePath(QStringLiteral("hoja"));
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                QStringLiteral("-singlefile"), m_pdfHoja, base}),
             0);
    const QImage pagina(base + QStringLiteral(".pgm"));
    QVERIFY(!pagina.isNull());
    QRect tinta;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            if (qGray(pagina.pixel(x, y)) < 128)
                tinta |= QRect(x, y, 1, 1);
    const QPointF esquina = (m_origen + QPointF(20, 20)) * 10;
    QVERIFY2(qAbs(tinta.left() - esquina.x()) <= 2 && qAbs(tinta.top() - esquina.y()) <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(tinta.left()).arg(tinta.top())));
    QVERIFY2(qAbs(tinta.right() - esquina.x() - 1600) <= 2 && qAbs(tinta.bottom() - esquina.y() - 900) <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(tinta.right()).arg(tinta.bottom())));
}

void E2eImpresion::grafica_data()
{
    columnas();
    const double titulo = altoLinea("Times New Roman", 12);
    const double texto = altoLinea("Times New Roman", 10);
    QTest::newRow("title") << "DENSIDAD"
                           << "cen" << 107.309 << 30.0 << titulo;
    QTest::newRow("order line") << "Ordenados por número atómico"
                                << "cen" << 112.309 << 115.0 << texto;
    // The labels as the graph window has them, the highest at the top. They
    // end in a blank, a quarter of 10 points wide: the ink ends before 55.
    const double blanco = 2.5 * MilimetrosPorPunto;
    for (int i = 0; i < 6; ++i) {
        const QString etiqueta = EtiquetasEscala[static_cast<std::size_t>(5 - i)];
        QTest::newRow(qPrintable(QStringLiteral("scale %1").arg(etiqueta)))
            << etiqueta << "der" << 55.0 - blanco << 40 + i * 13.42303786 << texto;
    }
    QTest::newRow("minimum") << "Mínimo: Hidrógeno-> 0,071  g/cm^3"
                             << "izq" << 55.0 << 130.0 << texto;
    QTest::newRow("maximum") << "Máximo: Osmio-> 22,6  g/cm^3"
                             << "izq" << 55.0 << 135.0 << texto;
}

// The density graph by atomic number.
void E2eImpresion::grafica()
{
    comprobar(m_grafica, m_origen);
}

void E2eImpresion::tabla_data()
{
    QTest::addColumn<bool>("gases");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("borde"); // the edge held: "izq", "der" or "cen"
    QTest::addColumn<double>("x");      // page units: 297 across the printable area
    QTest::addColumn<double>("y");      // and 210 down: the text's vertical middle

    auto fila = [](const char *etiqueta, bool gases, const char *texto, const char *borde, double x, double y) {
        QTest::newRow(etiqueta) << gases << QString::fromUtf8(texto) << borde << x << y;
    };
    fila("title", false, "TABLA PERIÓDICA DE LOS ELEMENTOS", "cen", 148, 25);
    fila("hydrogen", false, "H", "cen", 24, 66);
    fila("iron", false, "Fe", "cen", 129, 105);
    fila("element 114", false, "Uuq", "cen", 219, 144);
    fila("lawrencium", false, "Lw", "cen", 279, 185);
    fila("lanthanides", false, "Lantánidos", "der", 49, 172);
    fila("group IA", false, "IA", "cen", 25, 51);
    fila("letter legend", false, "COLOR DE LA LETRA", "izq", 75, 50);
    fila("gases: title", true, "TABLA PERIÓDICA DE LOS ELEMENTOS", "cen", 148, 25);
    fila("gases: subtitle", true, "Gases", "cen", 148, 35);
    fila("gases: background legend", true, "COLOR DEL FONDO", "izq", 92, 50);
    fila("gases: neon", true, "Ne", "cen", 279, 79);
}

// Each text of the table page at its point: the edge held within half a
// millimetre, and the middle of the word's box within one millimetre of the
// text's vertical middle (the reader's boxes follow each face's own
// ascent and descent, which differ from face to face).
void E2eImpresion::tabla()
{
    QFETCH(bool, gases);
    QFETCH(QString, texto);
    QFETCH(QString, borde);
    QFETCH(double, x);
    QFETCH(double, y);
    const QPointF punto =
        m_areaApaisada.topLeft() + QPointF(x * m_areaApaisada.width() / 297, y * m_areaApaisada.height() / 210);
    QStringList leidas;
    for (const LineaPdf &l : gases ? m_tablaGases : m_tabla) {
        leidas << l.texto;
        if (l.texto != texto)
            continue;
        const double medido = borde == QLatin1String("izq")   ? l.izquierda
                              : borde == QLatin1String("der") ? l.derecha
                                                              : (l.izquierda + l.derecha) / 2;
        QVERIFY2(qAbs(medido - punto.x()) < 0.5, qPrintable(QString::number(medido - punto.x())));
        const double medio = (l.arriba + l.abajo) / 2;
        QVERIFY2(qAbs(medio - punto.y()) < 1, qPrintable(QString::number(medio - punto.y())));
        return;
    }
    QFAIL(qPrintable(QStringLiteral("not printed; the page reads: ") + leidas.join(QStringLiteral(" | "))));
}

void E2eImpresion::errorSinTrabajo_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("letters as a margin") << "margen"
                                         << "Error número 13\r\n\r\nEl margen no es un número.";
    QTest::newRow("a queue refusing jobs") << "rechaza"
                                           << "Error número 482\r\n\r\nLa impresora no aceptó el trabajo.";
    QTest::newRow("no default printer") << "sinPredeterminada"
                                        << "Error número 484\r\n\r\nNo hay ninguna impresora predeterminada.";
    QTest::newRow("no print server answering") << "sinServidor"
                                               << "Error número 484\r\n\r\nNo hay ninguna impresora predeterminada.";
}

void E2eImpresion::errorSinTrabajo()
{
    QFETCH(QString, caso);
    QFETCH(QString, mensaje);
    const int antes = trabajos();
    QLineEdit *sup = m_imprimir->txtSup();
    const QByteArray servidor = cupsServer();
    if (caso == QLatin1String("margen")) {
        QTest::mouseDClick(sup, Qt::LeftButton);
        QTest::keyClick(sup, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(sup, QStringLiteral("abc"));
    } else if (caso == QLatin1String("rechaza")) {
        QCOMPARE(QProcess::execute(QStringLiteral("cupsreject"), {qEnvironmentVariable("ZENDRIX_COLA")}), 0);
    } else if (caso == QLatin1String("sinPredeterminada")) {
        qunsetenv("LPDEST");
    } else {
        cupsSetServer(QDir::temp().filePath(QStringLiteral("zendrix-nadie.sock")).toLocal8Bit().constData());
    }
    const prueba::CajaMensaje caja =
        prueba::ConCaja([this] { pulsar(m_imprimir->findChild<Etiqueta *>(QStringLiteral("lblImprimir"))); });
    cupsSetServer(servidor.constData());
    if (caso == QLatin1String("rechaza"))
        QCOMPARE(QProcess::execute(QStringLiteral("cupsaccept"), {qEnvironmentVariable("ZENDRIX_COLA")}), 0);
    qputenv("LPDEST", qgetenv("ZENDRIX_COLA"));
    sup->setText(QStringLiteral("2"));

    QCOMPARE(caja.texto, mensaje);
    QCOMPARE(caja.titulo, QStringLiteral("Zendrix"));
    QCOMPARE(caja.icono, QMessageBox::Warning);
    QCOMPARE(caja.formato, Qt::PlainText);
    QCOMPARE(caja.botones, QMessageBox::Ok | QMessageBox::Cancel);
    // Nothing was sent.
    QCOMPARE(trabajos(), antes);
}

QTEST_MAIN(E2eImpresion)
#include "e2e_impresion.moc"
