// The print jobs as a user starts them from the windows, drawn on recording
// surfaces: the print window filled by IMPRIMIR on the main and table
// windows, the sheet printed again and at other margins, the graph page from
// the graph window, and the error box of a failed job, which is abandoned.

#include "CajaMensaje.h"
#include "EntornoIdiomas.h"
#include "pages/ErrorImpresion.h"
#include "pages/SuperficieGrabada.h"
#include "printing/Impresion.h"
#include "windows/frmGraficas.h"
#include "windows/frmImprimir.h"
#include "windows/frmTabla2.h"

#include <QLineEdit>
#include <QScopeGuard>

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
    void errorAbandonaElTrabajo_data();
    void errorAbandonaElTrabajo();
    void grafica_data();
    void grafica();

private:
    void mostrarEnPrincipal(int numero);
    void mostrarEnTabla(int numero);
    void clic(QWidget *w);
    void imprimirDesde(const QString &ventana);
    QStringList textos(const SuperficieGrabada &s) const;
    Etiqueta *etiqueta(const Ventana *v, const char *nombre) const
    {
        return v->findChild<Etiqueta *>(QLatin1String(nombre));
    }

    frmTabla *m_principal = nullptr;
    frmImprimir *m_imprimir = nullptr;
    QList<std::shared_ptr<SuperficieGrabada>> m_paginas;
};

void TestImpresion::init()
{
    m_paginas.clear();
    PonerFabricaDeSuperficies([this] {
        m_paginas.append(std::make_shared<SuperficieGrabada>());
        return m_paginas.last();
    });
    m_principal = prueba::iniciar<frmTabla>();
    m_imprimir = qobject_cast<frmImprimir *>(Ventana::Buscar(QStringLiteral("frmImprimir")));
    QVERIFY(m_principal && m_imprimir);
}

void TestImpresion::cleanup()
{
    PonerFabricaDeSuperficies({});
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
    QVERIFY(m_paginas.isEmpty());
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

    QCOMPARE(m_paginas.size(), 3);
    const QList<Trazo> &a = m_paginas[0]->Trazos();
    const QList<Trazo> &b = m_paginas[1]->Trazos();
    const QList<Trazo> &c = m_paginas[2]->Trazos();
    QCOMPARE(a.last().tipo, TipoTrazo::Fin);
    QCOMPARE(a.size(), b.size());
    QCOMPARE(a.size(), c.size());
    QVERIFY(textos(*m_paginas[0]).contains(QStringLiteral("Hierro")));
    QVERIFY(textos(*m_paginas[0]).contains(QStringLiteral("Metal")));
    for (int i = 0; i < a.size(); ++i) {
        QCOMPARE(b[i].texto, a[i].texto);
        QCOMPARE(b[i].desde, a[i].desde);
        QCOMPARE(c[i].texto, a[i].texto);
        QCOMPARE(c[i].color, a[i].color);
        if (a[i].tipo == TipoTrazo::Texto || a[i].tipo == TipoTrazo::Linea)
            QCOMPARE(c[i].desde, a[i].desde + QPointF(0, 30));
    }
}

void TestImpresion::errorAbandonaElTrabajo_data()
{
    QTest::addColumn<QString>("superior");
    QTest::addColumn<QString>("lateral");
    QTest::addColumn<bool>("conImpresora");
    QTest::addColumn<QString>("archivo"); // the language loaded: none, the shipped English, or one with text 174 alone
    QTest::addColumn<bool>("inglesa");    // English comes first among the user's languages
    QTest::addColumn<QString>("mensaje");

    const QString noNumero = QStringLiteral("13\r\n\r\nEl margen no es un número.");
    const QString desborde = QStringLiteral("6\r\n\r\nDesbordamiento: el margen es demasiado grande.");
    const QString otro = QStringLiteral("ZXOtro.lng"), ingles = QStringLiteral("ZXEnglish.lng");
    QTest::newRow("letters") << "abc"
                             << "2" << true << "" << false << "Error número " + noNumero;
    QTest::newRow("empty side margin") << "2"
                                       << "" << true << "" << false << "Error número " + noNumero;
    QTest::newRow("9999 overflows") << "9999"
                                    << "2" << true << "" << false << "Error número " + desborde;
    QTest::newRow("side margin 3261 overflows") << "2"
                                                << "3261" << true << "" << false << "Error número " + desborde;
    QTest::newRow("no default printer") << "2"
                                        << "2" << false << "" << false
                                        << "Error número 484\r\n\r\nNo hay ninguna impresora predeterminada.";
    QTest::newRow("letters without a default printer") << "abc"
                                                       << "2" << false << "" << false << "Error número " + noNumero;
    QTest::newRow("a file without descriptions") << "x"
                                                 << "2" << true << otro << false << "Error number " + noNumero;
    QTest::newRow("a file without descriptions, English user")
        << "x"
        << "2" << true << otro << true << "Error number 13\r\n\r\nThe margin is not a number.";
    QTest::newRow("the English file") << "x"
                                      << "2" << true << ingles << false
                                      << "Error number 13\r\n\r\nThe margin is not a number.";
    QTest::newRow("the English file, overflow")
        << "9999"
        << "2" << true << ingles << false << "Error number 6\r\n\r\nOverflow: the margin is too large.";
    QTest::newRow("the English file, no default printer")
        << "2"
        << "2" << false << ingles << false << "Error number 484\r\n\r\nThere is no default printer.";
}

// A failed job shows the one box, in the language loaded, and leaves nothing
// drawn, nothing sent.
void TestImpresion::errorAbandonaElTrabajo()
{
    QFETCH(QString, superior);
    QFETCH(QString, lateral);
    QFETCH(bool, conImpresora);
    QFETCH(QString, archivo);
    QFETCH(bool, inglesa);
    QFETCH(QString, mensaje);
    const QLocale antes;
    const auto restaurar = qScopeGuard([&] { QLocale::setDefault(antes); });
    QLocale::setDefault(inglesa ? QLocale(QLocale::English, QLocale::UnitedKingdom) : QLocale(QLocale::Spanish));
    if (archivo == QLatin1String("ZXEnglish.lng"))
        prueba::copiarIncluido(archivo);
    else if (!archivo.isEmpty())
        prueba::escribir(archivo, prueba::cabecera("Otro", "[STRINGS]\r\n174=Error number\r\n"));
    if (!archivo.isEmpty())
        CargarIdioma(archivo, QString());
    if (!conImpresora)
        PonerFabricaDeSuperficies([]() -> std::shared_ptr<Superficie> { throw ErrorImpresion::SinImpresora(); });
    imprimirDesde(QStringLiteral("frmTabla"));
    for (QLineEdit *caja : {m_imprimir->txtSup(), m_imprimir->txtLat()}) {
        QTest::keyClick(caja, Qt::Key_End);
        QTest::keyClick(caja, Qt::Key_Backspace);
    }
    QTest::keyClicks(m_imprimir->txtSup(), superior);
    QTest::keyClicks(m_imprimir->txtLat(), lateral);

    const prueba::CajaMensaje caja = prueba::ConCaja([this] { imprimirDesde(QStringLiteral("frmImprimir")); });
    QVERIFY(caja.vista);
    QCOMPARE(caja.texto, mensaje);
    QCOMPARE(caja.titulo, QStringLiteral("Zendrix"));
    QCOMPARE(caja.icono, QMessageBox::Warning);
    QCOMPARE(caja.botones, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(caja.formato, Qt::PlainText);
    // A bad margin opens no job at all; any job opened is abandoned, nothing drawn.
    if (mensaje.contains(QStringLiteral(" 13\r")) || mensaje.contains(QStringLiteral(" 6\r")))
        QVERIFY(m_paginas.isEmpty());
    for (const auto &pagina : m_paginas) {
        const QList<Trazo> &t = pagina->Trazos();
        QCOMPARE(t.size(), 1);
        QCOMPARE(t[0].tipo, TipoTrazo::Abandono);
    }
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

    QCOMPARE(m_paginas.size(), 1);
    const SuperficieGrabada &s = *m_paginas[0];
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

QTEST_MAIN(TestImpresion)
#include "tst_impresion.moc"
