// The language window: its controls, the file list and headers, the load
// button, the stored choice and the check box, a choice that cannot be
// stored, the collaboration message, closing and dragging.

#include "CajaMensaje.h"
#include "EntornoIdiomas.h"

#include "language/Perfil.h"

#include "shell/CajaImagen.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

#include <unistd.h>

using namespace prueba;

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
    void abreEnElQueSeUsa_data();
    void abreEnElQueSeUsa();
    void cabeceraDelElegido_data();
    void cabeceraDelElegido();
    void textosDeArchivoSinFormato();
    void cargarGuardaOBorra_data();
    void cargarGuardaOBorra();
    void desmarcarBorraEnseguida();
    void eleccionQueNoSePuedeGuardar_data();
    void eleccionQueNoSePuedeGuardar();
    void archivoSinTextos_data();
    void archivoSinTextos();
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
    QTest::newRow("check box") << "chkCargar"
                               << "158"
                               << "Cargar al inicio";
    QTest::newRow("frame") << QString::fromUtf8("fraInformacionTraducción") << ""
                           << QString::fromUtf8("Información sobre la traducción");
    QTest::newRow("language") << "lblInfoQueIdioma"
                              << "150"
                              << "Idioma:";
    QTest::newRow("translator") << "lblInfoQuien"
                                << "151"
                                << "Autor:";
    QTest::newRow("date") << "lblInfoCuando"
                          << "152"
                          << "Fecha:";
    QTest::newRow("comments") << "lblInfoComentarios"
                              << "153"
                              << "Comentarios:";
    QTest::newRow("comments value") << "lblComentarios"
                                    << "Waiting"
                                    << "";
    QTest::newRow("note") << "lblEsperando"
                          << "Waiting"
                          << "";
    QTest::newRow("load button") << "lblCargarIdioma"
                                 << "24"
                                 << "CARGAR IDIOMA / LOAD LANGUAGE";
    QTest::newRow("load frame") << "shpCargarIdioma"
                                << "H"
                                << "";
    QTest::newRow("load frame 2") << "shpCargarIdioma2"
                                  << "H"
                                  << "";
    QTest::newRow("collaborate button") << "lblColaborar"
                                        << "155"
                                        << "COLABORAR";
    QTest::newRow("collaborate frame") << "shpColaborar"
                                       << "H"
                                       << "";
    QTest::newRow("collaborate frame 2") << "shpColaborar2"
                                         << "H"
                                         << "";
    QTest::newRow("close") << "picCerrar"
                           << ""
                           << "";
    QTest::newRow("file list") << "fleArchivosLNG"
                               << ""
                               << "";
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

// Files matching "ZX*.lng" in any case, sorted; not a link that leads out of
// the folder, nor a file larger than any translation. In the built-in Spanish
// with no file of its own listed, none is selected and the header is the
// built-in one.
void TestSeleccionarIdioma::listaYCabecera()
{
    escribir(QStringLiteral("ZXb.lng"), cabecera("Bravo"));
    escribir(QStringLiteral("ZXa.LNG"), cabecera("Alfa"));
    escribir(QStringLiteral("ZXc.lng.txt"), cabecera("Charlie"));
    escribir(QStringLiteral("ZX0.lng"), cabecera("Cero", QByteArray(Perfil::TamanoMaximo, ';')));
    escribir(QStringLiteral("../ZXFuera.lng"), cabecera("Fuera"));
    const QDir dir(prueba::carpetaIdiomas());
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("../ZXFuera.lng")), dir.filePath(QStringLiteral("ZX1.lng"))));
    prueba::iniciar<frmTabla>();
    QStringList nombres;
    for (int i = 0; i < lista()->count(); ++i)
        nombres << lista()->item(i)->text();
    QCOMPARE(nombres, (QStringList{"ZXa.LNG", "ZXb.lng"}));
    QCOMPARE(ventana()->ArchivoSeleccionado(), QString());
    QCOMPARE(cabeceraMostrada().value(0), QStringLiteral("Spanish"));
}

void TestSeleccionarIdioma::abreEnElQueSeUsa_data()
{
    QTest::addColumn<QString>("guardado"); // the language stored for the start
    QTest::addColumn<QString>("visto");    // a file looked at and left before the window closes
    QTest::addColumn<QString>("enUso");    // the file it opens on, its header shown
    QTest::newRow("built-in Spanish, its own file listed") << ""
                                                           << "" << QString::fromUtf8("ZXEspañol.lng");
    QTest::newRow("the file loaded at start") << "ZXb.lng"
                                              << ""
                                              << "ZXb.lng";
    QTest::newRow("another looked at, then closed") << "ZXb.lng"
                                                    << "ZXa.lng"
                                                    << "ZXb.lng";
    QTest::newRow("built-in, another looked at") << ""
                                                 << "ZXa.lng" << QString::fromUtf8("ZXEspañol.lng");
}

// Opened by a click on the main window's button, the window shows the file
// in use selected with its header, not the first of the list.
void TestSeleccionarIdioma::abreEnElQueSeUsa()
{
    QFETCH(QString, guardado);
    QFETCH(QString, visto);
    QFETCH(QString, enUso);
    const QByteArray textos("[STRINGS]\r\n24=CARGAR\r\n");
    escribir(QStringLiteral("ZXa.lng"), cabecera("Alfa", textos));
    escribir(QStringLiteral("ZXb.lng"), cabecera("Bravo", textos));
    escribir(QString::fromUtf8("ZXEspañol.lng"), cabecera("Espanol", textos));
    if (!guardado.isEmpty())
        GuardarIdioma(guardado);
    frmTabla *principal = prueba::iniciar<frmTabla>();
    QVERIFY(QTest::qWaitForWindowExposed(principal));
    auto *boton = principal->findChild<Etiqueta *>(QStringLiteral("lblSeleccionarIdioma"));
    if (!visto.isEmpty()) {
        QTest::mouseClick(boton, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(ventana()));
        elegir(visto);
        QCOMPARE(ventana()->ArchivoSeleccionado(), visto);
        ventana()->hide();
    }
    QTest::mouseClick(boton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(ventana()));
    QCOMPARE(ventana()->ArchivoSeleccionado(), enUso);
    const QString idioma = enUso == QLatin1String("ZXb.lng") ? QStringLiteral("Bravo") : QStringLiteral("Espanol");
    QCOMPARE(cabeceraMostrada(), (QStringList{idioma, "T " + idioma, "D " + idioma, "C " + idioma, "W " + idioma}));
}

void TestSeleccionarIdioma::cabeceraDelElegido_data()
{
    QTest::addColumn<QStringList>("gestos"); // a file name is a click on it; Up and Down are keys
    QTest::addColumn<QString>("idioma");     // the header shown, empty when emptied
    QTest::newRow("click on the second") << QStringList{"ZXb.lng"} << "Bravo";
    QTest::newRow("click on the fourth, then the third") << QStringList{"ZXd.lng", "ZXc.lng"} << "Charlie";
    QTest::newRow("Down arrow") << QStringList{"Down"} << "Bravo";
    QTest::newRow("click, then Up arrow") << QStringList{"ZXd.lng", "Up"} << "Charlie";
    QTest::newRow("click back on a vanished file") << QStringList{"ZXb.lng", "ZXa.lng"} << "";
}

// A click or an arrow key shows the header of the file it selects; a file
// gone since the listing empties the header.
void TestSeleccionarIdioma::cabeceraDelElegido()
{
    QFETCH(QStringList, gestos);
    QFETCH(QString, idioma);
    const std::pair<const char *, const char *> archivos[] = {
        {"ZXa.lng", "Alfa"}, {"ZXb.lng", "Bravo"}, {"ZXc.lng", "Charlie"}, {"ZXd.lng", "Delta"}};
    for (const auto &[nombre, lengua] : archivos)
        escribir(QLatin1String(nombre), cabecera(lengua));
    prueba::iniciar<frmTabla>();
    QVERIFY(QFile::remove(QDir(prueba::carpetaIdiomas()).filePath(QStringLiteral("ZXa.lng"))));
    ventana()->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana()));
    for (const QString &g : gestos) {
        if (g == QLatin1String("Up") || g == QLatin1String("Down"))
            QTest::keyClick(lista(), g == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_Down);
        else
            elegir(g);
    }
    const QStringList esperada = idioma.isEmpty()
                                     ? QStringList(5, QString())
                                     : QStringList{idioma, "T " + idioma, "D " + idioma, "C " + idioma, "W " + idioma};
    QCOMPARE(cabeceraMostrada(), esperada);
}

// Markup in a file is shown as it stands, in the header and in the translated captions.
void TestSeleccionarIdioma::textosDeArchivoSinFormato()
{
    const QByteArray marcado("<b>negrita</b> <a href=\"https://example.org\">enlace</a>");
    escribir(QStringLiteral("ZXMarcado.lng"), cabecera(marcado, "[STRINGS]\r\n150=" + marcado + "\r\n"));
    prueba::iniciar<frmTabla>();
    mostrarYElegir(QStringLiteral("ZXMarcado.lng"));
    pulsarCargar();
    for (const char *n : {"lblQueIdioma", "lblInfoQueIdioma"}) {
        auto *e = ventana()->findChild<Etiqueta *>(QLatin1String(n));
        QCOMPARE(e->textFormat(), Qt::PlainText);
        QCOMPARE(e->text(), QString::fromLatin1(marcado));
    }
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
    mostrarYElegir(QStringLiteral("ZXPrueba.lng"));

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

void TestSeleccionarIdioma::eleccionQueNoSePuedeGuardar_data()
{
    QTest::addColumn<QString>("estorbo"); // what keeps the settings file from being written
    QTest::addColumn<bool>("marcada");
    QTest::addColumn<bool>("aviso");
    QTest::newRow("a folder in the file's place") << "carpeta" << true << true;
    QTest::newRow("a folder in the file's place, unchecked: nothing stored to remove") << "carpeta" << false << false;
    QTest::newRow("a read-only folder") << "soloLectura" << true << true;
    QTest::newRow("a read-only folder, unchecked: the old choice stays") << "soloLectura" << false << true;
}

// Where the settings file cannot be written, loading a language says so in a
// box in the current language, naming the file, instead of losing the choice
// without a word; the language is loaded all the same.
void TestSeleccionarIdioma::eleccionQueNoSePuedeGuardar()
{
    QFETCH(QString, estorbo);
    QFETCH(bool, marcada);
    QFETCH(bool, aviso);
    const QString archivo = ArchivoAjustes();
    const QString carpeta = QFileInfo(archivo).absolutePath();
    if (estorbo == QLatin1String("carpeta")) {
        QFile::remove(archivo);
        QVERIFY(QDir().mkpath(archivo));
    } else {
        if (::geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        GuardarIdioma(QStringLiteral("ZXOtro.lng"));
        QVERIFY(QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner));
    }
    const auto deshacer = qScopeGuard([&] {
        QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(archivo).removeRecursively();
    });
    escribir(QStringLiteral("ZXPrueba.lng"), cabecera("Prueba", "[STRINGS]\r\n22=PRUEBA\r\n224=No se guardó en:\r\n"));
    prueba::iniciar<frmTabla>();
    mostrarYElegir(QStringLiteral("ZXPrueba.lng"));
    // Unchecking removes a stored choice at once, and says so when it cannot.
    CajaMensaje alDesmarcar;
    if (casilla()->isChecked() != marcada)
        alDesmarcar = ConCaja([] { QTest::mouseClick(casilla(), Qt::LeftButton); });
    QCOMPARE(casilla()->isChecked(), marcada);
    QCOMPARE(alDesmarcar.vista, !marcada && aviso);

    Etiqueta *cargar = ventana()->findChild<Etiqueta *>(QStringLiteral("lblCargarIdioma"));
    const CajaMensaje caja = ConCaja([cargar] { QTest::mouseClick(cargar, Qt::LeftButton, {}, QPoint(4, 4)); });
    QCOMPARE(Textos[22], QStringLiteral("PRUEBA"));
    QCOMPARE(caja.vista, aviso);
    if (!aviso)
        return;
    // In the language just loaded.
    QCOMPARE(caja.texto, QStringLiteral("No se guardó en:\n") + QDir::toNativeSeparators(archivo));
    QCOMPARE(caja.titulo, QStringLiteral("Zendrix"));
    QCOMPARE(caja.icono, QMessageBox::Warning);
    QCOMPARE(caja.formato, Qt::PlainText);
}

void TestSeleccionarIdioma::archivoSinTextos_data()
{
    QTest::addColumn<QByteArray>("despues"); // what the file holds once listed; "-" when deleted
    QByteArray binario;
    for (int b = 0; b < 256; ++b)
        binario.append(static_cast<char>(b));
    QTest::newRow("deleted") << QByteArray("-");
    QTest::newRow("emptied") << QByteArray();
    QTest::newRow("a header and no text") << cabecera("Ido");
    QTest::newRow("binary") << binario.repeated(16);
}

// Listed, then deleted or left with no text, loaded with a click: Spanish,
// and with the box checked its name is still stored.
void TestSeleccionarIdioma::archivoSinTextos()
{
    QFETCH(QByteArray, despues);
    escribir(QStringLiteral("ZXIdo.lng"), cabecera("Ido", "[STRINGS]\r\n22=IDO\r\n"));
    prueba::iniciar<frmTabla>();
    mostrarYElegir(QStringLiteral("ZXIdo.lng"));
    const QString ruta = QDir(prueba::carpetaIdiomas()).filePath(QStringLiteral("ZXIdo.lng"));
    if (despues == "-")
        QVERIFY(QFile::remove(ruta));
    else
        escribir(QStringLiteral("ZXIdo.lng"), despues);
    ventana()->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana()));
    QTest::mouseClick(ventana()->findChild<Etiqueta *>(QStringLiteral("lblCargarIdioma")), Qt::LeftButton);
    QCOMPARE(Textos[22], QStringLiteral("IMPRIMIR"));
    QCOMPARE(caption("frmSeleccionarIdioma", "lblCargarIdioma"), QStringLiteral("CARGAR IDIOMA / LOAD LANGUAGE"));
    QCOMPARE(guardado(), QStringLiteral("ZXIdo.lng"));
}

// The message comes from the language, as plain text; its title from the version.
void TestSeleccionarIdioma::colaborar()
{
    const QByteArray mensaje("<b>Ayuda</b> en <a href=\"https://example.org\">la web</a>");
    escribir(QStringLiteral("ZXPrueba.lng"), cabecera("Prueba", "Collaborate=" + mensaje + "\r\n"));
    prueba::iniciar<frmTabla>();
    mostrarYElegir(QStringLiteral("ZXPrueba.lng"));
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
