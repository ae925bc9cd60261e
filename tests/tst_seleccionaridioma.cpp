// The language window: its controls, the file list and headers, the load
// button, the stored choice and the check box, the collaboration message,
// closing; the language chosen at start; a whole load of the English file
// that ships with the program and back to Spanish.

#include "Entorno.h"

#include "catalogue/ListaElementos.h"
#include "language/ArchivoIdioma.h"
#include "language/frmSeleccionarIdioma.h"
#include "shell/CajaImagen.h"
#include "shell/Controles.h"
#include "shell/Etiqueta.h"
#include "windows/frmTabla.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

void escribir(const QString &nombre, const QByteArray &bytes)
{
    QFile f(QDir(prueba::carpetaIdiomas()).filePath(nombre));
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(nombre));
    QCOMPARE(f.write(bytes), bytes.size());
}

void copiarIncluido(const QString &nombre)
{
    const QString origen = QDir(QStringLiteral(CARPETA_PROGRAMA)).filePath(nombre);
    QVERIFY2(QFile::copy(origen, QDir(prueba::carpetaIdiomas()).filePath(nombre)), qPrintable(origen));
}

QByteArray cabecera(const QByteArray &idioma, const QByteArray &resto = {})
{
    return "[LANGUAGE]\r\nLanguageName=" + idioma + "\r\nTranslatedby=T " + idioma + "\r\nDate=D " + idioma
        + "\r\nComments=C " + idioma + "\r\nWaiting=W " + idioma + "\r\n" + resto;
}

frmSeleccionarIdioma *ventana()
{
    return static_cast<frmSeleccionarIdioma *>(Ventana::Buscar(QStringLiteral("frmSeleccionarIdioma")));
}

QString caption(const char *ventanaNombre, const char *control)
{
    const Ventana *v = Ventana::Buscar(QLatin1String(ventanaNombre));
    const QObject *c = v ? v->findChild<QObject *>(QLatin1String(control)) : nullptr;
    return c ? Caption(c) : QStringLiteral("<none>");
}

// The tooltips of the table window's element cells, by atomic number.
QMap<int, QString> consejosDeCeldas()
{
    QMap<int, QString> consejos;
    const Ventana *tabla = Ventana::Buscar(QStringLiteral("frmTabla2"));
    for (const Etiqueta *e : tabla->findChildren<Etiqueta *>(QStringLiteral("lbl")))
        consejos.insert(Tag(e).toInt(), e->toolTip());
    return consejos;
}

QList<int> numeros(const QComboBox *lista)
{
    QList<int> n;
    for (int i = 0; i < lista->count(); ++i)
        n << NumeroDeItem(lista, i);
    return n;
}

// What a load changes, one text from each kind of place.
QStringList textosVisibles()
{
    const auto *cbo = static_cast<frmTabla *>(Ventana::Buscar(QStringLiteral("frmTabla")))->Selector();
    return {caption("frmSeleccionarIdioma", "lblCargarIdioma"),
            caption("frmSeleccionarIdioma", "chkCargar"),
            caption("frmTabla", "lblNAt"),
            caption("frmTabla", "fraOrdenar"),
            caption("frmTabla", "lblNom"),
            caption("frmTabla", "lblPesAt"),
            caption("frmTabla", "lblDensidad"),
            caption("frmTabla", "lblNombre"),
            cbo->itemText(0),
            consejosDeCeldas().value(16)};
}

QStringList cabeceraMostrada()
{
    QStringList textos;
    for (const char *n : {"lblQueIdioma", "lblQuien", "lblCuando", "lblComentarios", "lblEsperando"})
        textos << caption("frmSeleccionarIdioma", n);
    return textos;
}

QListWidget *lista()
{
    return ventana()->findChild<QListWidget *>(QStringLiteral("fleArchivosLNG"));
}

Casilla *casilla()
{
    return ventana()->findChild<Casilla *>(QStringLiteral("chkCargar"));
}

void elegir(const QString &archivo)
{
    const QList<QListWidgetItem *> items = lista()->findItems(archivo, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    lista()->setCurrentItem(items.first());
}

void pulsarCargar()
{
    emit ventana()->findChild<Etiqueta *>(QStringLiteral("lblCargarIdioma"))->Click();
}

QString guardado()
{
    return QSettings(QStringLiteral("Zendrix"), QStringLiteral("Zendrix"))
        .value(QStringLiteral("Config/Idioma"), QStringLiteral("<nothing>"))
        .toString();
}

} // namespace

class TestSeleccionarIdioma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void init();
    void cleanup() { prueba::reiniciar(); }

    void controles_data();
    void controles();
    void sinArchivos();
    void listaYCabecera();
    void textosDeArchivoSinFormato();
    void consejoSinFormato();
    void cargarGuardaOBorra_data();
    void cargarGuardaOBorra();
    void desmarcarBorraEnseguida();
    void archivoDesaparecido();
    void idiomaAlInicio_data();
    void idiomaAlInicio();
    void cargaCompleta_data();
    void cargaCompleta();
    void colaborar();
    void cerrarSoloOculta();
    void arrastrarPorElFondo();
};

void TestSeleccionarIdioma::init()
{
    QDir(prueba::carpetaIdiomas()).removeRecursively();
    QVERIFY(QDir().mkpath(prueba::carpetaIdiomas()));
    BorrarAjustes();
}

void TestSeleccionarIdioma::controles_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("texto");
    QTest::newRow("check box") << "chkCargar" << "158" << "Cargar al inicio";
    QTest::newRow("frame") << QString::fromUtf8("fraInformacionTraducción") << ""
                           << QString::fromUtf8("Información sobre la traducción");
    QTest::newRow("language") << "lblInfoQueIdioma" << "150" << "Idioma:";
    QTest::newRow("translator") << "lblInfoQuien" << "151" << "Autor:";
    QTest::newRow("date") << "lblInfoCuando" << "152" << "Fecha:";
    QTest::newRow("comments") << "lblInfoComentarios" << "153" << "Comentarios:";
    QTest::newRow("comments value") << "lblComentarios" << "Waiting" << "";
    QTest::newRow("note") << "lblEsperando" << "Waiting" << "";
    QTest::newRow("load button") << "lblCargarIdioma" << "24" << "CARGAR IDIOMA / LOAD LANGUAGE";
    QTest::newRow("load frame") << "shpCargarIdioma" << "H" << "";
    QTest::newRow("load frame 2") << "shpCargarIdioma2" << "H" << "";
    QTest::newRow("collaborate button") << "lblColaborar" << "155" << "COLABORAR";
    QTest::newRow("collaborate frame") << "shpColaborar" << "H" << "";
    QTest::newRow("collaborate frame 2") << "shpColaborar2" << "H" << "";
    QTest::newRow("close") << "picCerrar" << "" << "";
    QTest::newRow("file list") << "fleArchivosLNG" << "" << "";
}

// Every control is there with its Tag, translated before it is first seen.
void TestSeleccionarIdioma::controles()
{
    QFETCH(QString, nombre);
    QFETCH(QString, tag);
    QFETCH(QString, texto);
    prueba::iniciar<frmTabla>();
    const QWidget *c = ventana()->findChild<QWidget *>(nombre);
    QVERIFY(c);
    QCOMPARE(Tag(c), tag);
    if (!texto.isEmpty())
        QCOMPARE(Caption(c), texto);
}

// With no language file: an empty list, the design header, a load button that does nothing.
void TestSeleccionarIdioma::sinArchivos()
{
    escribir(QStringLiteral("ZX.txt"), cabecera("Ninguno"));
    GuardarIdioma(QStringLiteral("ZXPrevio.lng"));
    prueba::iniciar<frmTabla>();
    QCOMPARE(lista()->count(), 0);
    QCOMPARE(ventana()->ArchivoSeleccionado(), QString());
    const QStringList diseno = cabeceraMostrada();
    QCOMPARE(diseno.value(0), QStringLiteral("Spanish"));
    QCOMPARE(diseno.value(2), QStringLiteral("22/08/03"));
    QVERIFY(diseno.value(4).startsWith(QString::fromUtf8("Estoy esperando vuestras traducciones. Haced click en el "
                                                         "botón \"COLABORAR\"")));
    QVERIFY(casilla()->isChecked());

    Textos[22] = QStringLiteral("sin tocar");
    pulsarCargar();
    QCOMPARE(Textos[22], QStringLiteral("sin tocar"));
    QCOMPARE(guardado(), QStringLiteral("ZXPrevio.lng"));
}

// Files matching "ZX*.lng" in any case, sorted, the first selected with its
// header shown; another selection shows its own, a vanished one none.
void TestSeleccionarIdioma::listaYCabecera()
{
    escribir(QStringLiteral("ZXb.lng"), cabecera("Bravo"));
    escribir(QStringLiteral("ZXa.LNG"), cabecera("Alfa"));
    escribir(QStringLiteral("ZXc.lng.txt"), cabecera("Charlie"));
    prueba::iniciar<frmTabla>();
    QStringList nombres;
    for (int i = 0; i < lista()->count(); ++i)
        nombres << lista()->item(i)->text();
    QCOMPARE(nombres, (QStringList{"ZXa.LNG", "ZXb.lng"}));
    QCOMPARE(ventana()->ArchivoSeleccionado(), QStringLiteral("ZXa.LNG"));
    QCOMPARE(cabeceraMostrada(), (QStringList{"Alfa", "T Alfa", "D Alfa", "C Alfa", "W Alfa"}));

    lista()->setCurrentRow(1);
    QCOMPARE(cabeceraMostrada(), (QStringList{"Bravo", "T Bravo", "D Bravo", "C Bravo", "W Bravo"}));

    QVERIFY(QFile::remove(QDir(prueba::carpetaIdiomas()).filePath(QStringLiteral("ZXa.LNG"))));
    lista()->setCurrentRow(0);
    QCOMPARE(cabeceraMostrada(), QStringList(5, QString()));
}

// Markup in a file is shown as it stands, in the header and in the translated captions.
void TestSeleccionarIdioma::textosDeArchivoSinFormato()
{
    const QByteArray marcado("<b>negrita</b> <a href=\"https://example.org\">enlace</a>");
    escribir(QStringLiteral("ZXMarcado.lng"), cabecera(marcado, "[STRINGS]\r\n150=" + marcado + "\r\n"));
    prueba::iniciar<frmTabla>();
    pulsarCargar();
    for (const char *n : {"lblQueIdioma", "lblInfoQueIdioma"}) {
        auto *e = ventana()->findChild<Etiqueta *>(QLatin1String(n));
        QCOMPARE(e->textFormat(), Qt::PlainText);
        QCOMPARE(e->text(), QString::fromLatin1(marcado));
    }
}

// An element cell's tooltip keeps the name as it stands and shows it so.
void TestSeleccionarIdioma::consejoSinFormato()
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

void TestSeleccionarIdioma::cargarGuardaOBorra_data()
{
    QTest::addColumn<bool>("marcada");
    QTest::addColumn<QString>("despues");
    QTest::newRow("checked stores the file") << true << QStringLiteral("ZXPrueba.lng");
    QTest::newRow("unchecked removes the choice") << false << QStringLiteral("<nothing>");
}

void TestSeleccionarIdioma::cargarGuardaOBorra()
{
    QFETCH(bool, marcada);
    QFETCH(QString, despues);
    escribir(QStringLiteral("ZXPrueba.lng"), cabecera("Prueba", "[STRINGS]\r\n22=PRUEBA\r\n"));
    prueba::iniciar<frmTabla>();
    casilla()->setChecked(marcada);
    GuardarIdioma(QStringLiteral("ZXOtro.lng"));

    pulsarCargar();
    QCOMPARE(Textos[22], QStringLiteral("PRUEBA"));
    QCOMPARE(guardado(), despues);
    QCOMPARE(LeerIdiomaGuardado(), marcada ? despues : QStringLiteral("Interna"));
    QCOMPARE(ventana()->ArchivoSeleccionado(), QStringLiteral("ZXPrueba.lng"));
}

// Unchecking removes the application's whole entry at once; checking restores nothing.
void TestSeleccionarIdioma::desmarcarBorraEnseguida()
{
    prueba::iniciar<frmTabla>();
    GuardarIdioma(QStringLiteral("ZXPrueba.lng"));
    QSettings(QStringLiteral("Zendrix"), QStringLiteral("Zendrix")).setValue(QStringLiteral("Otra/Clave"), 1);

    casilla()->click();
    QVERIFY(!casilla()->isChecked());
    QVERIFY(QSettings(QStringLiteral("Zendrix"), QStringLiteral("Zendrix")).allKeys().isEmpty());
    casilla()->click();
    QVERIFY(casilla()->isChecked());
    QCOMPARE(guardado(), QStringLiteral("<nothing>"));
}

// Listed, deleted, loaded: Spanish, and with the box checked its name is still stored.
void TestSeleccionarIdioma::archivoDesaparecido()
{
    escribir(QStringLiteral("ZXIdo.lng"), cabecera("Ido", "[STRINGS]\r\n22=IDO\r\n"));
    prueba::iniciar<frmTabla>();
    QVERIFY(QFile::remove(QDir(prueba::carpetaIdiomas()).filePath(QStringLiteral("ZXIdo.lng"))));
    pulsarCargar();
    QCOMPARE(Textos[22], QStringLiteral("IMPRIMIR"));
    QCOMPARE(caption("frmSeleccionarIdioma", "lblCargarIdioma"), QStringLiteral("CARGAR IDIOMA / LOAD LANGUAGE"));
    QCOMPARE(guardado(), QStringLiteral("ZXIdo.lng"));
}

void TestSeleccionarIdioma::idiomaAlInicio_data()
{
    QTest::addColumn<QString>("elegido");
    QTest::addColumn<QString>("boton"); // text 24 on the language window's load button
    const QString espanol = QStringLiteral("CARGAR IDIOMA / LOAD LANGUAGE");
    QTest::newRow("the file") << "ZXPrueba.lng" << "PRUEBA";
    QTest::newRow("built-in, though a file is named so") << "Interna" << espanol;
    QTest::newRow("case differs on disk") << "zxprueba.lng" << espanol;
    QTest::newRow("deleted since") << "ZXBorrado.lng" << espanol;
    QTest::newRow("parent folder") << "../ZXFuera.lng" << espanol;
    QTest::newRow("subfolder") << "sub/ZXPrueba.lng" << espanol;
    QTest::newRow("binary file") << "ZXBinario.lng" << "";
    QTest::newRow("empty file") << "ZXVacio.lng" << "";
}

// The stored choice decides the start's language; the start never changes it.
void TestSeleccionarIdioma::idiomaAlInicio()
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
    GuardarIdioma(elegido);

    prueba::iniciar<frmTabla>();
    QCOMPARE(caption("frmSeleccionarIdioma", "lblCargarIdioma"), boton);
    QCOMPARE(caption("frmTabla", "lblNAt"), boton == QStringLiteral("PRUEBA") || boton.isEmpty()
                                                 ? QString()
                                                 : QString::fromUtf8("Nº Atómico"));
    QCOMPARE(guardado(), elegido);
}

void TestSeleccionarIdioma::cargaCompleta_data()
{
    QTest::addColumn<QStringList>("archivos"); // loaded in turn from the language window
    QTest::addColumn<QStringList>("textos");   // as textosVisibles() gives them
    QTest::newRow("English") << QStringList{"ZXEnglish.lng"}
                             << QStringList{"LOAD LANGUAGE / CARGAR IDIOMA", "Load at start-up", "Atomic No.",
                                            "Sort by...", "Name (1)", "Atomic Mass (2)", "Density (3)", "Sulfur",
                                            "Actinium", "Sulfur"};
    QTest::newRow("English, then Spanish")
        << QStringList{"ZXEnglish.lng", QString::fromUtf8("ZXEspañol.lng")}
        << QString::fromUtf8("CARGAR IDIOMA / LOAD LANGUAGE|Cargar al inicio|Nº Atómico|Ordenar por...|Nombre (1)|"
                             "Masa Atómica (2)|Densidad (3)|Azufre|Actinio|Azufre")
               .split(QLatin1Char('|'));
}

// A load of the files that ship changes every window: captions, the footnote
// markers, the card's name, the cells' tooltips, and the selector's names,
// which keep their order by Spanish name, their numbers and their selection.
void TestSeleccionarIdioma::cargaCompleta()
{
    QFETCH(QStringList, archivos);
    QFETCH(QStringList, textos);
    copiarIncluido(QStringLiteral("ZXEnglish.lng"));
    copiarIncluido(QString::fromUtf8("ZXEspañol.lng"));
    frmTabla *f = prueba::iniciar<frmTabla>();
    f->findChild<QAbstractButton *>(QStringLiteral("optNom"))->click();
    QComboBox *cbo = f->Selector();
    cbo->setCurrentIndex(7); // Azufre, 16
    emit cbo->activated(7);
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

// The message comes from the language, as plain text; its title from the version.
void TestSeleccionarIdioma::colaborar()
{
    const QByteArray mensaje("<b>Ayuda</b> en <a href=\"https://example.org\">la web</a>");
    escribir(QStringLiteral("ZXPrueba.lng"), cabecera("Prueba", "Collaborate=" + mensaje + "\r\n"));
    prueba::iniciar<frmTabla>();
    pulsarCargar();
    ventana()->show();

    // Read the box while it is up and close it at once; compare once it is gone.
    QString titulo, texto;
    Qt::TextFormat formato = Qt::AutoText;
    QMessageBox::StandardButtons botones;
    QTimer::singleShot(0, this, [&] {
        if (auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            titulo = caja->windowTitle();
            texto = caja->text();
            formato = caja->textFormat();
            botones = caja->standardButtons();
            caja->accept();
        }
    });
    emit ventana()->findChild<Etiqueta *>(QStringLiteral("lblColaborar"))->Click();
    QCOMPARE(titulo, QStringLiteral("Zendrix 4.00"));
    QCOMPARE(texto, QString::fromLatin1(mensaje));
    QCOMPARE(formato, Qt::PlainText);
    QCOMPARE(botones, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestSeleccionarIdioma::cerrarSoloOculta()
{
    prueba::iniciar<frmTabla>();
    ventana()->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana()));
    auto *cerrar = ventana()->findChild<CajaImagen *>(QStringLiteral("picCerrar"));
    QTest::mouseClick(cerrar, Qt::LeftButton, Qt::NoModifier, QPoint(16, 9));
    QVERIFY(!ventana()->isVisible());
    QCOMPARE(Ventana::Buscar(QStringLiteral("frmSeleccionarIdioma")), ventana());
}

void TestSeleccionarIdioma::arrastrarPorElFondo()
{
    prueba::iniciar<frmTabla>();
    ventana()->move(100, 100);
    ventana()->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana()));
    const QPoint fondo(20, 225); // left of the load button, below the note
    QCOMPARE(ventana()->childAt(fondo), nullptr);

    QCursor::setPos(ventana()->mapToGlobal(fondo));
    QTest::mousePress(ventana(), Qt::LeftButton, Qt::NoModifier, fondo);
    QCursor::setPos(ventana()->mapToGlobal(fondo) + QPoint(40, 30));
    QTest::mouseMove(ventana(), fondo + QPoint(40, 30));
    QTest::mouseRelease(ventana(), Qt::LeftButton, Qt::NoModifier, fondo + QPoint(40, 30));
    QCOMPARE(ventana()->pos(), QPoint(140, 130));
}

QTEST_MAIN(TestSeleccionarIdioma)
#include "tst_seleccionaridioma.moc"
