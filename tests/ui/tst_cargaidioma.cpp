// Loading languages into the windows: the language chosen at start, from the
// program's folder or the user's, a whole load of the files that ship with
// the program, element names as tooltips, and the way back to Spanish from
// every file that ships.

#include "ArchivoDeSecciones.h"
#include "EntornoIdiomas.h"
#include "IdiomasIncluidos.h"

#include "language/Perfil.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>

#include <sys/stat.h>

using namespace prueba;

class TestCargaIdioma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void init();
    void cleanup() { prueba::reiniciar(); }

    void consejoSinFormato();
    void consejosTraducidos_data();
    void consejosTraducidos();
    void idiomaAlInicio_data();
    void idiomaAlInicio();
    void cargaCompleta_data();
    void cargaCompleta();
    void vueltaAlEspanol_data();
    void vueltaAlEspanol();
};

void TestCargaIdioma::init()
{
    QDir(prueba::carpetaIdiomas()).removeRecursively();
    QDir(prueba::carpetaUsuario()).removeRecursively();
    QVERIFY(QDir().mkpath(prueba::carpetaIdiomas()));
    BorrarAjustes();
}

// An element cell's tooltip keeps the name as it stands and shows it so.
void TestCargaIdioma::consejoSinFormato()
{
    const QByteArray marcado("<b>Hidr</b><img src=\"x.png\">");
    escribir(QStringLiteral("ZXMarcado.lng"), cabecera("Marcado", "[ELEMENTS]\r\n1=" + marcado + "\r\n"));
    prueba::iniciar<frmTabla>();
    Etiqueta *celda = nullptr;
    Ventana *tabla = Ventana::Buscar(QStringLiteral("frmTabla2"));
    for (Etiqueta *e : tabla->findChildren<Etiqueta *>(QStringLiteral("lbl")))
        if (Tag(e) == QLatin1String("1"))
            celda = e;
    QVERIFY(celda);
    tabla->show();
    QVERIFY(QTest::qWaitForWindowExposed(tabla));
    mostrarYElegir(QStringLiteral("ZXMarcado.lng"));
    pulsarCargar();
    QCOMPARE(celda->toolTip(), QString::fromLatin1(marcado));

    QHelpEvent ayuda(QEvent::ToolTip, QPoint(5, 5), celda->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(celda, &ayuda);
    const QLabel *consejo = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
            consejo = qobject_cast<QLabel *>(w);
    QVERIFY(consejo);
    QTextDocument mostrado;
    mostrado.setHtml(consejo->text());
    QCOMPARE(mostrado.toPlainText(), QString::fromLatin1(marcado));
}

void TestCargaIdioma::consejosTraducidos_data()
{
    QTest::addColumn<QString>("archivo"); // loaded from the language window
    QTest::addColumn<QStringList>("consejos");
    const QStringList espanol{QString::fromUtf8("Símbolo químico"), "Nombre", QString::fromUtf8("Masa atómica"),
                              "Valencia", "Se aplica al nombre"};
    QTest::newRow("built-in") << "" << espanol;
    QTest::newRow("English") << "ZXEnglish.lng"
                             << QStringList{"Chemical symbol", "Name", "Atomic mass", "Valence", "Applies to the name"};
    QTest::newRow("Russian") << QString::fromUtf8("ZXРусский.lng")
                             << QString::fromUtf8("Химический символ|Название|Атомная масса|Валентность|"
                                                  "Относится к названию")
                                    .split(QLatin1Char('|'));
    QTest::newRow("a file without them") << "ZXSin.lng" << espanol;
}

// The table window's card captions and the main window's note marker show
// their tooltips in the language loaded, in Spanish when the file lacks them.
void TestCargaIdioma::consejosTraducidos()
{
    QFETCH(QString, archivo);
    QFETCH(QStringList, consejos);
    if (archivo == QLatin1String("ZXSin.lng"))
        escribir(archivo, cabecera("Sin", "[STRINGS]\r\n6=Name\r\n"));
    else if (!archivo.isEmpty())
        copiarIncluido(archivo);
    prueba::iniciar<frmTabla>();
    if (!archivo.isEmpty()) {
        mostrarYElegir(archivo);
        QTest::mouseClick(ventana()->findChild<Etiqueta *>(QStringLiteral("lblCargarIdioma")), Qt::LeftButton);
    }
    QStringList vistos;
    for (const char *n : {"lblSimbolo", "lblNom", "lblPesAt", "lblValencia"})
        vistos << Ventana::Buscar(QStringLiteral("frmTabla2"))->findChild<QWidget *>(QLatin1String(n))->toolTip();
    vistos << Ventana::Buscar(QStringLiteral("frmTabla"))->findChild<QWidget *>(QStringLiteral("lblInfo1"))->toolTip();
    QCOMPARE(vistos, consejos);
}

void TestCargaIdioma::idiomaAlInicio_data()
{
    QTest::addColumn<QString>("elegido");
    QTest::addColumn<QString>("boton"); // text 24 on the language window's load button
    const QString espanol = QStringLiteral("CARGAR IDIOMA / LOAD LANGUAGE");
    QTest::newRow("the file") << "ZXPrueba.lng"
                              << "PRUEBA";
    QTest::newRow("built-in, though a file is named so") << "Interna" << espanol;
    QTest::newRow("case differs on disk") << "zxprueba.lng" << espanol;
    QTest::newRow("deleted since") << "ZXBorrado.lng" << espanol;
    QTest::newRow("parent folder") << "../ZXFuera.lng" << espanol;
    QTest::newRow("subfolder") << "sub/ZXPrueba.lng" << espanol;
    QTest::newRow("binary file") << "ZXBinario.lng" << espanol;
    QTest::newRow("empty file") << "ZXVacio.lng" << espanol;
    QTest::newRow("a header and no text") << "ZXCabecera.lng" << espanol;
    QTest::newRow("unreadable file") << "ZXIlegible.lng" << espanol;
    QTest::newRow("a folder") << "ZXCarpeta.lng" << espanol;
    QTest::newRow("a pipe") << "ZXTuberia.lng" << espanol;
    QTest::newRow("a link out of the folder") << "ZXEnlace.lng" << espanol;
    QTest::newRow("larger than any translation") << "ZXGrande.lng" << espanol;
    QTest::newRow("100,000 sections") << "ZXAEnorme.lng"
                                      << "ENORME";
    QTest::newRow("the user's file") << "ZXUsuario.lng"
                                     << "USUARIO";
    QTest::newRow("in both folders: the program's") << "ZXAmbas.lng"
                                                    << "PROGRAMA";
    QTest::newRow("the user's, through its parent") << "../Zendrix/ZXUsuario.lng" << espanol;
    QTest::newRow("the user's, full path")
        << QDir(carpetaUsuario()).filePath(QStringLiteral("ZXUsuario.lng")) << espanol;
}

// The stored choice decides the start's language; the start never changes
// it. A choice from which no text can be read starts in Spanish, as a missing
// one does. A file of 100,000 sections lies in the folder at every start and
// is the first listed.
void TestCargaIdioma::idiomaAlInicio()
{
    QFETCH(QString, elegido);
    QFETCH(QString, boton);
    const QByteArray prueba = cabecera("Prueba", "[STRINGS]\r\n24=PRUEBA\r\n");
    escribir(QStringLiteral("ZXPrueba.lng"), prueba);
    escribir(QStringLiteral("Interna"), "[STRINGS]\r\n24=MAL\r\n");
    escribir(QStringLiteral("../ZXFuera.lng"), "[STRINGS]\r\n24=MAL\r\n");
    QVERIFY(QDir(prueba::carpetaIdiomas()).mkpath(QStringLiteral("sub")));
    escribir(QStringLiteral("sub/ZXPrueba.lng"), "[STRINGS]\r\n24=MAL\r\n");
    QByteArray binario;
    for (int b = 255; b >= 0; --b)
        binario.append(static_cast<char>(b));
    escribir(QStringLiteral("ZXBinario.lng"), binario.repeated(64));
    escribir(QStringLiteral("ZXVacio.lng"), QByteArray());
    escribir(QStringLiteral("ZXCabecera.lng"), cabecera("Cabecera"));
    escribir(QStringLiteral("ZXUsuario.lng"), "[STRINGS]\r\n24=USUARIO\r\n", carpetaUsuario());
    escribir(QStringLiteral("ZXAmbas.lng"), "[STRINGS]\r\n24=PROGRAMA\r\n");
    escribir(QStringLiteral("ZXAmbas.lng"), "[STRINGS]\r\n24=MAL\r\n", carpetaUsuario());
    const QDir dir(prueba::carpetaIdiomas());
    QVERIFY(dir.mkpath(QStringLiteral("ZXCarpeta.lng")));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("ZXTuberia.lng"))).constData(), 0644), 0);
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("../ZXFuera.lng")), dir.filePath(QStringLiteral("ZXEnlace.lng"))));
    QVERIFY(EscribirArchivoDeSecciones(dir.filePath(QStringLiteral("ZXAEnorme.lng")), 100000,
                                       cabecera("Enorme", "[STRINGS]\r\n24=ENORME\r\n")));
    if (elegido == QLatin1String("ZXGrande.lng"))
        escribir(elegido, "[STRINGS]\r\n24=MAL\r\n" + QByteArray(Perfil::TamanoMaximo, ';'));
    if (elegido == QLatin1String("ZXIlegible.lng")) {
        escribir(elegido, "[STRINGS]\r\n24=MAL\r\n");
        QVERIFY(QFile::setPermissions(dir.filePath(elegido), QFileDevice::Permissions()));
        if (QFile f(dir.filePath(elegido)); f.open(QIODevice::ReadOnly))
            QSKIP("this user reads files whatever their permissions");
    }
    GuardarIdioma(elegido);
    QFile ajustes(QSettings(QStringLiteral("Zendrix"), QStringLiteral("Zendrix")).fileName());
    QVERIFY(ajustes.open(QIODevice::ReadOnly));
    const QByteArray guardados = ajustes.readAll();
    ajustes.close();

    prueba::iniciar<frmTabla>();
    QCOMPARE(caption("frmSeleccionarIdioma", "lblCargarIdioma"), boton);
    const bool espanol = boton == QLatin1String("CARGAR IDIOMA / LOAD LANGUAGE");
    QCOMPARE(caption("frmTabla", "lblNAt"), espanol ? QString::fromUtf8("Nº atómico") : QString());
    QVERIFY(ajustes.open(QIODevice::ReadOnly));
    QCOMPARE(ajustes.readAll(), guardados);
    QCOMPARE(lista()->item(0)->text(), QStringLiteral("ZXAEnorme.lng"));
    // The language window opens on the file in use, with its header.
    QCOMPARE(ventana()->ArchivoSeleccionado(), espanol ? QString() : elegido);
    const QString idioma = elegido == QLatin1String("ZXPrueba.lng")    ? QStringLiteral("Prueba")
                           : elegido == QLatin1String("ZXAEnorme.lng") ? QStringLiteral("Enorme")
                           : espanol                                   ? QStringLiteral("Spanish")
                                                                       : QString();
    QCOMPARE(caption("frmSeleccionarIdioma", "lblQueIdioma"), idioma);
    for (const char *fuera : {"ZXCarpeta.lng", "ZXTuberia.lng", "ZXEnlace.lng", "ZXGrande.lng"})
        QVERIFY2(lista()->findItems(QLatin1String(fuera), Qt::MatchExactly).isEmpty(), fuera);
}

void TestCargaIdioma::cargaCompleta_data()
{
    QTest::addColumn<QString>("donde");        // the folder the English file lies in
    QTest::addColumn<QStringList>("archivos"); // loaded in turn from the language window
    QTest::addColumn<QStringList>("textos");   // as textosVisibles() gives them
    const QStringList ingles{"LOAD LANGUAGE / CARGAR IDIOMA",
                             "Load at start-up",
                             "Atomic No.",
                             "Sort by...",
                             "Name (1)",
                             "Atomic mass (2)",
                             "Density (3)",
                             "Sulfur",
                             "Actinium",
                             "Sulfur"};
    QTest::newRow("English") << carpetaIdiomas() << QStringList{"ZXEnglish.lng"} << ingles;
    QTest::newRow("English from the user's folder") << carpetaUsuario() << QStringList{"ZXEnglish.lng"} << ingles;
    QTest::newRow("English, then Spanish")
        << carpetaIdiomas() << QStringList{"ZXEnglish.lng", QString::fromUtf8("ZXEspañol.lng")}
        << QString::fromUtf8("CARGAR IDIOMA / LOAD LANGUAGE|Cargar al inicio|Nº atómico|Ordenar por...|Nombre (1)|"
                             "Masa atómica (2)|Densidad (3)|Azufre|Actinio|Azufre")
               .split(QLatin1Char('|'));
}

// A load of the files that ship changes every window: captions, the footnote
// markers, the card's name, the cells' tooltips, and the selector's names,
// which keep their order by Spanish name, their numbers and their selection.
void TestCargaIdioma::cargaCompleta()
{
    QFETCH(QString, donde);
    QFETCH(QStringList, archivos);
    QFETCH(QStringList, textos);
    copiarIncluido(QStringLiteral("ZXEnglish.lng"), donde);
    copiarIncluido(QString::fromUtf8("ZXEspañol.lng"));
    frmTabla *f = prueba::iniciar<frmTabla>();
    f->findChild<QAbstractButton *>(QStringLiteral("optNom"))->click();
    QComboBox *cbo = f->Selector();
    prueba::elegirEnLista(cbo, 16); // Azufre, eighth by name
    const QList<int> orden = numeros(cbo);

    for (const QString &archivo : archivos) {
        elegir(archivo);
        pulsarCargar();
    }
    QCOMPARE(textosVisibles(), textos);
    QCOMPARE(guardado(), archivos.last());
    QCOMPARE(caption("frmTabla", "lblNum"), QStringLiteral("16"));
    QCOMPARE(numeros(cbo), orden);
    QCOMPARE(cbo->currentIndex(), 7);
    for (int i = 0; i < cbo->count(); ++i)
        QCOMPARE(cbo->itemText(i), NombresElementos[std::size_t(orden[i])]);
    const QMap<int, QString> consejos = consejosDeCeldas();
    QCOMPARE(consejos.size(), 113);
    for (auto c = consejos.cbegin(); c != consejos.cend(); ++c)
        QCOMPARE(c.value(), NombresElementos[std::size_t(c.key())]);
}

namespace {

// Every text the loaded windows show, one line per control in each window's
// own order: captions, tooltips and list items.
QStringList textosDeVentanas()
{
    QStringList textos;
    for (const Ventana *v : Ventana::Cargadas())
        for (const QObject *c : v->findChildren<QObject *>()) {
            const QString donde = v->objectName() + QLatin1Char('/') + c->objectName();
            if (TieneCaption(c))
                textos << donde + QStringLiteral(": ") + Caption(c);
            const auto *w = qobject_cast<const QWidget *>(c);
            if (w && !w->toolTip().isEmpty())
                textos << donde + QStringLiteral(" tooltip: ") + w->toolTip();
            if (const auto *cbo = qobject_cast<const QComboBox *>(c))
                for (int i = 0; i < cbo->count(); ++i)
                    textos << donde + QStringLiteral(" item: ") + cbo->itemText(i);
        }
    return textos;
}

// A click on the language window's load button.
void clicCargar()
{
    QTest::mouseClick(ventana()->findChild<Etiqueta *>(QStringLiteral("lblCargarIdioma")), Qt::LeftButton);
}

} // namespace

void TestCargaIdioma::vueltaAlEspanol_data()
{
    QTest::addColumn<QString>("archivo");
    for (const QString &archivo : idiomasIncluidos())
        if (archivo != QString::fromUtf8("ZXEspañol.lng"))
            QTest::newRow(qPrintable(archivo)) << archivo;
}

// A file that ships, loaded from the language window, then Spanish again:
// the Spanish file is picked and has gone by the time of the click, so the
// built-in texts are loaded. Every window shows what it showed before the
// file was loaded, nothing of the file's language.
void TestCargaIdioma::vueltaAlEspanol()
{
    QFETCH(QString, archivo);
    const QString espanol = QString::fromUtf8("ZXEspañol.lng");
    copiarIncluido(archivo);
    copiarIncluido(espanol);
    prueba::iniciar<frmTabla>();
    ventana()->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana()));
    elegir(espanol);
    const QStringList antes = textosDeVentanas();

    elegir(archivo);
    clicCargar();
    QVERIFY(NombresElementos[1] != QString::fromUtf8("Hidrógeno"));
    QCOMPARE(consejosDeCeldas().value(1), NombresElementos[1]);
    QVERIFY(textosDeVentanas() != antes);

    elegir(espanol);
    QVERIFY(QFile::remove(QDir(carpetaIdiomas()).filePath(espanol)));
    clicCargar();
    const QStringList despues = textosDeVentanas();
    QStringList quedan;
    for (const QString &t : despues)
        if (!antes.contains(t))
            quedan << t;
    QVERIFY2(quedan.isEmpty(), qPrintable(quedan.join(QLatin1Char('\n'))));
    QCOMPARE(despues, antes);
}

QTEST_MAIN(TestCargaIdioma)
#include "tst_cargaidioma.moc"
