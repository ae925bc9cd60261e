// Real printing, end to end: the program's windows print the data sheet, the
// graph page and the table page on PDF queues of a print server of its own
// (conCups.sh), on A4, on Letter with a printable area smaller than the
// sheet, and on A3, and the texts of each PDF are read back with pdftotext
// and held against their places on the page: the sheet and the graph in
// millimetres from the printable area's corner, the table stretched over the
// printable area. Margins typed with a comma or a point in the C and Spanish
// locales move the sheet alike; each job bears the title of what it holds. A
// bad margin, a margin that puts the sheet off the paper, a missing default
// printer, no print server and a queue that refuses jobs each give their
// error box and no job.

#include "CajaMensaje.h"
#include "Entorno.h"
#include "LecturaPdf.h"
#include "ServidorDePrueba.h"
#include "shell/Etiqueta.h"
#include "windows/frmGraficas.h"
#include "windows/frmImprimir.h"
#include "windows/frmTabla.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLineF>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using prueba::altoLinea;
using prueba::LineaPdf;
using prueba::lineasApaisadas;
using prueba::lineasDe;
using prueba::MilimetrosPorPunto;

namespace {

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

namespace {

// A queue of the test's print server and the paper it prints on, in
// millimetres, upright: the sheet and its unprintable edges.
struct PapelDeCola
{
    const char *nombre;
    const char *variable; // the environment variable naming the queue
    QSizeF hoja;
    QMarginsF margenes;

    QPointF Origen() const { return {margenes.left(), margenes.top()}; }
    // The printable area of the sheet on its long side: turned a quarter,
    // the top and bottom margins lie at its sides.
    QRectF AreaApaisada() const
    {
        return QRectF(QPointF(0, 0), hoja.transposed())
            .marginsRemoved(QMarginsF(margenes.bottom(), margenes.left(), margenes.top(), margenes.right()));
    }
};

const PapelDeCola papeles[] = {
    {"A4", "ZENDRIX_COLA", {210, 297}, {}},
    {"Letter", "ZENDRIX_COLA_CARTA", {215.9, 279.4}, {6.35, 12.7, 6.35, 12.7}},
    {"A3", "ZENDRIX_COLA_A3", {297, 420}, {}},
};

const PapelDeCola &papelLlamado(const QString &nombre)
{
    for (const PapelDeCola &p : papeles)
        if (nombre == QLatin1String(p.nombre))
            return p;
    return papeles[0];
}

void usarCola(const char *variable)
{
    qputenv("LPDEST", qgetenv(variable));
}

// What one queue printed, read back.
struct Impresos
{
    QString pdfHoja;
    QList<LineaPdf> hoja, grafica, tabla, tablaGases;
};

} // namespace

class E2eImpresion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void hoja_data();
    void hoja();
    void marcoDeLaHoja_data();
    void marcoDeLaHoja();
    void grafica_data();
    void grafica();
    void tabla_data();
    void tabla();
    void titulos();
    void margenesConComaOPunto_data();
    void margenesConComaOPunto();
    void errorSinTrabajo_data();
    void errorSinTrabajo();

private:
    void pulsar(QWidget *w);
    QString imprimirYEsperar(QWidget *boton);
    Etiqueta *boton(const char *ventana, const char *nombre) const
    {
        return Ventana::Buscar(QLatin1String(ventana))->findChild<Etiqueta *>(QLatin1String(nombre));
    }
    void escribirMargenes(const QString &superior, const QString &lateral);

    frmImprimir *m_imprimir = nullptr;
    QHash<QString, Impresos> m_impresos; // by paper
    QStringList m_pdfs;
    QStringList m_titulos; // of the A4 queue's jobs, in order
};

void E2eImpresion::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("ZENDRIX_PDF").isEmpty(), "run through conCups.sh");
    prueba::prepararEntorno();
    auto *principal = prueba::iniciar<frmTabla>();
    QVERIFY(principal);
    m_imprimir = qobject_cast<frmImprimir *>(Ventana::Buscar(QStringLiteral("frmImprimir")));
    QVERIFY(m_imprimir);

    // As a user: IMPRIMIR on the main window, then on the print window, on
    // the graph window and on the table window, on each queue in turn.
    pulsar(principal->findChild<Etiqueta *>(QStringLiteral("lblImprimir")));
    QVERIFY(m_imprimir->isVisible());
    Ventana::Buscar(QStringLiteral("frmGraficas"))->show();
    auto *tabla = Ventana::Buscar(QStringLiteral("frmTabla2"));
    tabla->show();
    for (const PapelDeCola &papel : papeles) {
        usarCola(papel.variable);
        Impresos &impresos = m_impresos[QLatin1String(papel.nombre)];
        impresos.pdfHoja = imprimirYEsperar(boton("frmImprimir", "lblImprimir"));
        QVERIFY(!impresos.pdfHoja.isEmpty());
        impresos.hoja = lineasDe(impresos.pdfHoja);
        const QString grafica = imprimirYEsperar(boton("frmGraficas", "lblImprimirGrafica"));
        QVERIFY(!grafica.isEmpty());
        impresos.grafica = lineasDe(grafica);
        const QString todos = imprimirYEsperar(boton("frmTabla2", "lblImprimirTabla"));
        QVERIFY(!todos.isEmpty());
        impresos.tabla = lineasApaisadas(todos);
    }
    // "Gases" on the table window, on A4.
    usarCola("ZENDRIX_COLA");
    QTest::mouseClick(tabla->findChild<QAbstractButton *>(QStringLiteral("optGases")), Qt::LeftButton);
    const QString gases = imprimirYEsperar(boton("frmTabla2", "lblImprimirTabla"));
    QVERIFY(!gases.isEmpty());
    m_impresos[QStringLiteral("A4")].tablaGases = lineasApaisadas(gases);
}

void E2eImpresion::cleanupTestCase()
{
    // ZENDRIX_CONSERVAR: a folder to keep the PDFs in, to look at them.
    const QString conservar = qEnvironmentVariable("ZENDRIX_CONSERVAR");
    for (const QString &pdf : std::as_const(m_pdfs)) {
        if (!conservar.isEmpty())
            QFile::copy(pdf, QDir(conservar).filePath(QFileInfo(pdf).fileName()));
        QFile::remove(pdf);
    }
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
    const int antes = prueba::ultimoTrabajo();
    pulsar(boton);
    const int trabajo = prueba::ultimoTrabajo();
    if (trabajo <= antes)
        return {};
    const QString pdf = prueba::esperarPdf(trabajo);
    if (!pdf.isEmpty())
        m_pdfs << pdf;
    for (const prueba::TrabajoCola &t : prueba::trabajosDeLaCola())
        if (t.numero == trabajo && qgetenv("LPDEST") == qgetenv("ZENDRIX_COLA"))
            m_titulos << t.titulo;
    return pdf;
}

void E2eImpresion::escribirMargenes(const QString &superior, const QString &lateral)
{
    for (QLineEdit *caja : {m_imprimir->txtSup(), m_imprimir->txtLat()}) {
        QTest::mouseDClick(caja, Qt::LeftButton);
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(caja, caja == m_imprimir->txtSup() ? superior : lateral);
    }
}

void E2eImpresion::hoja_data()
{
    QTest::addColumn<QString>("papel");
    columnas();
    const double rotulo = altoLinea("MS Sans Serif", 10);
    const double valor = altoLinea("MS Sans Serif", 12);
    for (const PapelDeCola &p : papeles) {
        auto fila = [&p](const char *texto, double x, double y, double alto) {
            QTest::addRow("%s: %s", p.nombre, texto)
                << QString::fromLatin1(p.nombre) << QString::fromUtf8(texto) << "izq" << x << y << alto;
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
}

// The sheet of element 1 at margins 2 and 2, from the printable area's corner.
void E2eImpresion::hoja()
{
    QFETCH(QString, papel);
    comprobar(m_impresos[papel].hoja, papelLlamado(papel).Origen());
}

void E2eImpresion::marcoDeLaHoja_data()
{
    QTest::addColumn<QString>("papel");
    for (const PapelDeCola &p : papeles)
        QTest::newRow(p.nombre) << QString::fromLatin1(p.nombre);
}

// The ruling's outer frame, from (20, 20) to (180, 110) mm of the printable
// area, on the page drawn at ten pixels to the millimetre: the texts lie
// inside it, so it bounds all the ink; it is 16 by 9 cm on every paper.
void E2eImpresion::marcoDeLaHoja()
{
    QFETCH(QString, papel);
    QTemporaryDir carpeta;
    const QString base = carpeta.filePath(QStringLiteral("hoja"));
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                                QStringLiteral("-singlefile"), m_impresos[papel].pdfHoja, base}),
             0);
    const QImage pagina(base + QStringLiteral(".pgm"));
    QVERIFY(!pagina.isNull());
    const QSizeF hoja = papelLlamado(papel).hoja;
    QVERIFY2(qAbs(pagina.width() - hoja.width() * 10) <= 2 && qAbs(pagina.height() - hoja.height() * 10) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(pagina.width()).arg(pagina.height())));
    QRect tinta;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            if (qGray(pagina.pixel(x, y)) < 128)
                tinta |= QRect(x, y, 1, 1);
    const QPointF esquina = (papelLlamado(papel).Origen() + QPointF(20, 20)) * 10;
    QVERIFY2(qAbs(tinta.left() - esquina.x()) <= 2 && qAbs(tinta.top() - esquina.y()) <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(tinta.left()).arg(tinta.top())));
    QVERIFY2(qAbs(tinta.right() - esquina.x() - 1600) <= 2 && qAbs(tinta.bottom() - esquina.y() - 900) <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(tinta.right()).arg(tinta.bottom())));
}

void E2eImpresion::grafica_data()
{
    QTest::addColumn<QString>("papel");
    columnas();
    const double titulo = altoLinea("Times New Roman", 12);
    const double texto = altoLinea("Times New Roman", 10);
    // The labels as the graph window has them, the highest at the top. They
    // end in a blank, a quarter of 10 points wide: the ink ends before 55.
    const double blanco = 2.5 * MilimetrosPorPunto;
    for (const PapelDeCola &p : papeles) {
        const QString papel = QString::fromLatin1(p.nombre);
        QTest::addRow("%s: title", p.nombre) << papel << "DENSIDAD"
                                             << "cen" << 107.309 << 30.0 << titulo;
        QTest::addRow("%s: order line", p.nombre) << papel << "Ordenados por número atómico"
                                                  << "cen" << 112.309 << 115.0 << texto;
        for (int i = 0; i < 6; ++i) {
            const QString etiqueta = EtiquetasEscala[static_cast<std::size_t>(5 - i)];
            QTest::addRow("%s: scale %s", p.nombre, qPrintable(etiqueta))
                << papel << etiqueta << "der" << 55.0 - blanco << 40 + i * 13.42303786 << texto;
        }
        QTest::addRow("%s: minimum", p.nombre) << papel << "Mínimo: Hidrógeno-> 0,071  g/cm^3"
                                               << "izq" << 55.0 << 130.0 << texto;
        QTest::addRow("%s: maximum", p.nombre) << papel << "Máximo: Osmio-> 22,6  g/cm^3"
                                               << "izq" << 55.0 << 135.0 << texto;
    }
}

// The density graph by atomic number, at its real size.
void E2eImpresion::grafica()
{
    QFETCH(QString, papel);
    comprobar(m_impresos[papel].grafica, papelLlamado(papel).Origen());
}

void E2eImpresion::tabla_data()
{
    QTest::addColumn<QString>("papel");
    QTest::addColumn<bool>("gases");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("borde"); // the edge held: "izq", "der" or "cen"
    QTest::addColumn<double>("x");      // page units: 297 across the printable area
    QTest::addColumn<double>("y");      // and 210 down: the text's vertical middle

    for (const PapelDeCola &p : papeles) {
        auto fila = [&p](const char *etiqueta, const char *texto, const char *borde, double x, double y) {
            QTest::addRow("%s: %s", p.nombre, etiqueta)
                << QString::fromLatin1(p.nombre) << false << QString::fromUtf8(texto) << borde << x << y;
        };
        fila("title", "TABLA PERIÓDICA DE LOS ELEMENTOS", "cen", 148, 25);
        fila("hydrogen", "H", "cen", 24, 66);
        fila("iron", "Fe", "cen", 129, 105);
        fila("element 114", "Uuq", "cen", 219, 144);
        fila("lawrencium", "Lw", "cen", 279, 185);
        fila("lanthanides", "Lantánidos", "der", 49, 172);
        fila("group IA", "IA", "cen", 25, 51);
        fila("right-hand period 1", "1", "cen", 290, 66);
        fila("letter legend", "COLOR DE LA LETRA", "izq", 75, 50);
    }
    auto gases = [](const char *etiqueta, const char *texto, const char *borde, double x, double y) {
        QTest::addRow("A4, gases: %s", etiqueta) << "A4" << true << QString::fromUtf8(texto) << borde << x << y;
    };
    gases("title", "TABLA PERIÓDICA DE LOS ELEMENTOS", "cen", 148, 25);
    gases("subtitle", "Gases", "cen", 148, 35);
    gases("background legend", "COLOR DEL FONDO", "izq", 92, 50);
    gases("neon", "Ne", "cen", 279, 79);
}

// Each text of the table page at its point, the page's 297 x 210 units
// stretched over the printable area of the sheet on its long side: the edge
// held within half a millimetre, and the middle of the word's box within one
// millimetre of the text's vertical middle (the reader's boxes follow each
// face's own ascent and descent, which differ from face to face).
void E2eImpresion::tabla()
{
    QFETCH(QString, papel);
    QFETCH(bool, gases);
    QFETCH(QString, texto);
    QFETCH(QString, borde);
    QFETCH(double, x);
    QFETCH(double, y);
    const QRectF area = papelLlamado(papel).AreaApaisada();
    const QPointF punto = area.topLeft() + QPointF(x * area.width() / 297, y * area.height() / 210);
    QStringList leidas;
    // A text printed more than once (the period numbers on both sides): the
    // one nearest its point.
    const QList<LineaPdf> &lineas = gases ? m_impresos[papel].tablaGases : m_impresos[papel].tabla;
    const LineaPdf *hallada = nullptr;
    const auto distancia = [&punto](const LineaPdf &l) {
        return QLineF(punto, QPointF((l.izquierda + l.derecha) / 2, (l.arriba + l.abajo) / 2)).length();
    };
    for (const LineaPdf &l : lineas) {
        leidas << l.texto;
        if (l.texto == texto && (!hallada || distancia(l) < distancia(*hallada)))
            hallada = &l;
    }
    if (!hallada)
        QFAIL(qPrintable(QStringLiteral("not printed; the page reads: ") + leidas.join(QStringLiteral(" | "))));
    const LineaPdf &l = *hallada;
    const double medido = borde == QLatin1String("izq")   ? l.izquierda
                          : borde == QLatin1String("der") ? l.derecha
                                                          : (l.izquierda + l.derecha) / 2;
    QVERIFY2(qAbs(medido - punto.x()) < 0.5, qPrintable(QString::number(medido - punto.x())));
    const double medio = (l.arriba + l.abajo) / 2;
    QVERIFY2(qAbs(medio - punto.y()) < 1, qPrintable(QString::number(medio - punto.y())));
}

// The queue names each job after what it holds.
void E2eImpresion::titulos()
{
    QCOMPARE(m_titulos,
             (QStringList{QStringLiteral("Zendrix - Hidrógeno"), QStringLiteral("Zendrix - Densidad"),
                          QStringLiteral("Zendrix - tabla periódica"), QStringLiteral("Zendrix - tabla periódica")}));
}

void E2eImpresion::margenesConComaOPunto_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("superior");
    QTest::addColumn<QString>("lateral");
    QTest::newRow("C: comma") << "C"
                              << "3,4"
                              << "1,5";
    QTest::newRow("C: point") << "C"
                              << "3.4"
                              << "1.5";
    QTest::newRow("Spanish: comma") << "es_ES"
                                    << "3,4"
                                    << "1,5";
    QTest::newRow("Spanish: point") << "es_ES"
                                    << "3.4"
                                    << "1.5";
}

// Margins typed with a comma or a point, in either locale, print the sheet
// at 3 cm from the top and 2 cm from the side (halves to the even number).
void E2eImpresion::margenesConComaOPunto()
{
    QFETCH(QString, idioma);
    QFETCH(QString, superior);
    QFETCH(QString, lateral);
    QLocale::setDefault(QLocale(idioma));
    usarCola("ZENDRIX_COLA");
    escribirMargenes(superior, lateral);
    const QString pdf = imprimirYEsperar(boton("frmImprimir", "lblImprimir"));
    escribirMargenes(QStringLiteral("2"), QStringLiteral("2"));
    QLocale::setDefault(QLocale::c());
    QVERIFY(!pdf.isEmpty());
    for (const LineaPdf &l : lineasDe(pdf))
        if (l.texto == QLatin1String("Nombre")) {
            QVERIFY2(qAbs(l.izquierda - 23) < 0.5, qPrintable(QString::number(l.izquierda)));
            QVERIFY2(qAbs(l.abajo - 35 - altoLinea("MS Sans Serif", 10)) < 0.5, qPrintable(QString::number(l.abajo)));
            return;
        }
    QFAIL("no caption Nombre");
}

void E2eImpresion::errorSinTrabajo_data()
{
    QTest::addColumn<QString>("cola");     // the environment variable naming the default queue; empty: none
    QTest::addColumn<bool>("conServidor"); // false: the server's socket is not there
    QTest::addColumn<QString>("superior");
    QTest::addColumn<QString>("lateral");
    QTest::addColumn<QString>("mensaje");

    const QString fuera =
        QStringLiteral("Error número 1003\r\n\r\nCon estos márgenes la hoja se sale del área imprimible del papel.");
    QTest::newRow("letters as a margin") << "ZENDRIX_COLA" << true << "abc"
                                         << "2"
                                         << "Error número 13\r\n\r\nEl margen no es un número.";
    QTest::newRow("a queue refusing jobs") << "ZENDRIX_COLA_RECHAZA" << true << "2"
                                           << "2"
                                           << "Error número 482\r\n\r\nLa impresora no aceptó el trabajo.";
    QTest::newRow("no default printer") << "" << true << "2"
                                        << "2"
                                        << "Error número 484\r\n\r\nNo hay ninguna impresora predeterminada.";
    QTest::newRow("no print server") << "ZENDRIX_COLA" << false << "2"
                                     << "2"
                                     << "Error número 1001\r\n\r\nNo responde ningún servidor de impresión.";
    QTest::newRow("off the paper: 99 cm down") << "ZENDRIX_COLA" << true << "99"
                                               << "2" << fuera;
    // 5 + 16 cm fit A4's 21 cm, not Letter's 20.3 printable.
    QTest::newRow("off the paper: Letter's printable area") << "ZENDRIX_COLA_CARTA" << true << "0"
                                                            << "5" << fuera;
}

// Each failure gives its box, and nothing reaches any queue.
void E2eImpresion::errorSinTrabajo()
{
    QFETCH(QString, cola);
    QFETCH(bool, conServidor);
    QFETCH(QString, superior);
    QFETCH(QString, lateral);
    QFETCH(QString, mensaje);
    const int antes = int(prueba::trabajosDeLaCola().size());
    const QByteArray servidor = qgetenv("CUPS_SERVER");
    escribirMargenes(superior, lateral);
    if (cola.isEmpty())
        qunsetenv("LPDEST");
    else
        usarCola(qPrintable(cola));
    if (!conServidor)
        qputenv("CUPS_SERVER", QFile::encodeName(QDir::temp().filePath(QStringLiteral("zendrix-nadie.sock"))));
    const prueba::CajaMensaje caja = prueba::ConCaja([this] { pulsar(boton("frmImprimir", "lblImprimir")); });
    qputenv("CUPS_SERVER", servidor);
    usarCola("ZENDRIX_COLA");
    escribirMargenes(QStringLiteral("2"), QStringLiteral("2"));

    QCOMPARE(caja.texto, mensaje);
    QCOMPARE(caja.titulo, QStringLiteral("Zendrix"));
    QCOMPARE(caja.icono, QMessageBox::Warning);
    QCOMPARE(caja.formato, Qt::PlainText);
    QCOMPARE(caja.botones, QMessageBox::Ok | QMessageBox::Cancel);
    // Nothing was sent.
    QCOMPARE(int(prueba::trabajosDeLaCola().size()), antes);
}

QTEST_MAIN(E2eImpresion)
#include "e2e_impresion.moc"
