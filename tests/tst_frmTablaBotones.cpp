// The main window's label-buttons, copy circle, blinking, minimise and
// restore and links, on the offscreen platform (its close picture in
// tst_frmTablaCerrar).

#include "Entorno.h"
#include "Iconos.h"
#include "Lienzo.h"

#include "Configuracion.h"
#include "shell/CajaImagen.h"
#include "shell/Controles.h"
#include "shell/Etiqueta.h"
#include "shell/Forma.h"
#include "shell/Twips.h"
#include "windows/frmTabla.h"

#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

// Receives the addresses the program asks the system to open.
class Abridor : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> abiertas;

public slots:
    void abrir(const QUrl &url) { abiertas.append(url); }
};

class tst_frmTablaBotones : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void init() { m_f = prueba::iniciar<frmTabla>(); }
    void cleanup() { prueba::reiniciar(); }

    void botones_data();
    void botones();
    void parpadeo();
    void parpadeoEnTodasLasVentanas();
    void parpadeoDentroDeOtro();
    void parpadeoPintado();
    void marcaVisible_data();
    void marcaVisible();
    void copiar_data();
    void copiar();
    void portapapeles_data();
    void portapapeles();
    void minimizarYRestaurar();
    void minimizarPorElSistema();
    void enlaces();

private:
    QList<Forma *> marcos(QWidget *ventana) const;
    const prueba::AvisoCorto m_avisoCorto;
    frmTabla *m_f = nullptr;
};

QList<Forma *> tst_frmTablaBotones::marcos(QWidget *ventana) const
{
    QList<Forma *> h;
    for (Forma *forma : ventana->findChildren<Forma *>())
        if (Tag(forma) == QLatin1String("H"))
            h.append(forma);
    return h;
}

void tst_frmTablaBotones::botones_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("ventana");
    QTest::newRow("table") << "lblVerTabla"
                           << "frmTabla2";
    QTest::newRow("print") << "lblImprimir"
                           << "frmImprimir";
    QTest::newRow("graphs") << "lblGraficas"
                            << "frmGraficas";
    QTest::newRow("language") << "lblSeleccionarIdioma"
                              << "frmSeleccionarIdioma";
}

// Each label-button shows its window, and only that one.
void tst_frmTablaBotones::botones()
{
    QFETCH(QString, boton);
    QFETCH(QString, ventana);
    auto *etiqueta = m_f->findChild<Etiqueta *>(boton);
    QVERIFY(etiqueta);
    QTest::mouseClick(etiqueta, Qt::LeftButton);
    for (Ventana *v : Ventana::Cargadas())
        QCOMPARE(v->isVisible(), v == m_f || v->objectName() == ventana);
}

// On and off while checked; unchecked while hidden, the next tick shows the
// frames and later ticks leave them; checked again, blinking resumes.
void tst_frmTablaBotones::parpadeo()
{
    auto *timer = m_f->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 700);
    const QList<Forma *> h = marcos(m_f);
    QCOMPARE(h.size(), 10); // four label-buttons with two frames, two copy circles
    auto *chk = m_f->findChild<Casilla *>(QStringLiteral("chkParpadeo"));
    QVERIFY(chk->isChecked());
    const auto visible = [](Forma *f) { return f->Visible(); };
    const auto mostrados = [&] { return std::all_of(h.begin(), h.end(), visible); };
    const auto ocultos = [&] { return std::none_of(h.begin(), h.end(), visible); };
    const auto tic = [&](bool encendido) {
        m_f->Timer1_Timer();
        return m_f->Encendido() == encendido && (encendido ? mostrados() : ocultos());
    };
    timer->stop();
    if (!m_f->Encendido())
        m_f->Timer1_Timer();
    QVERIFY(mostrados());
    QVERIFY(tic(false));
    QVERIFY(tic(true));
    QVERIFY(tic(false));
    chk->setChecked(false); // while hidden
    QVERIFY(tic(true));
    QVERIFY(tic(true));
    chk->setChecked(true);
    QVERIFY(tic(false));
    QVERIFY(tic(true));
    // The ovals of the close and minimise pictures never blink.
    for (const char *ovalo : {"shpCerrar", "shpMinimizar"})
        QVERIFY(m_f->findChild<Forma *>(QLatin1String(ovalo))->isVisibleTo(m_f));
}

// Every shaped window's "H" frames blink together, hidden windows too;
// shapes with another Tag, and windows not shaped, are left alone.
void tst_frmTablaBotones::parpadeoEnTodasLasVentanas()
{
    m_f->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    Ventana *graficas = Ventana::Buscar(QStringLiteral("frmGraficas"));
    auto *marco = new Forma(graficas, QStringLiteral("shpPrueba"), QRect(0, 0, 300, 300),
                            Forma::Tipo::RectanguloRedondeado, QColor(255, 0, 0));
    PonerTag(marco, QStringLiteral("H"));
    auto *otra =
        new Forma(graficas, QStringLiteral("shpOtra"), QRect(0, 0, 300, 300), Forma::Tipo::Ovalo, QColor(255, 0, 0));
    Ventana ajena(QStringLiteral("ajena"), 3000, 3000, false); // loaded, never shaped
    auto *sinForma =
        new Forma(&ajena, QStringLiteral("shpAjena"), QRect(0, 0, 300, 300), Forma::Tipo::Ovalo, QColor(255, 0, 0));
    PonerTag(sinForma, QStringLiteral("H"));
    for (int tick = 0; tick < 4; ++tick) {
        m_f->Timer1_Timer();
        QCOMPARE(marco->Visible(), m_f->Encendido());
        QVERIFY(otra->Visible());
        QVERIFY(sinForma->Visible());
    }
}

// A tick that runs while an earlier one lets events run sets every window;
// the earlier one, going on afterwards, leaves them as it set them.
void tst_frmTablaBotones::parpadeoDentroDeOtro()
{
    m_f->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    Ventana *graficas = Ventana::Buscar(QStringLiteral("frmGraficas"));
    auto *marco = new Forma(graficas, QStringLiteral("shpPrueba"), QRect(0, 0, 300, 300),
                            Forma::Tipo::RectanguloRedondeado, QColor(255, 0, 0));
    PonerTag(marco, QStringLiteral("H"));
    QVERIFY(Ventana::Posicion(graficas) > Ventana::Posicion(m_f));
    if (!m_f->Encendido())
        m_f->Timer1_Timer();
    bool dentro = false;
    QMetaObject::invokeMethod(
        m_f,
        [&] {
            dentro = true;
            m_f->Timer1_Timer();
        },
        Qt::QueuedConnection);
    m_f->Timer1_Timer(); // hides; the one inside shows again
    QVERIFY(dentro);
    QVERIFY(m_f->Encendido());
    QVERIFY(marco->Visible());
    for (Forma *f : marcos(m_f))
        QVERIFY(f->Visible());
}

// The window as its backing store holds it while the frames blink: a
// frame's outline shows and goes, and the later cycles, repainted from what
// the controls kept, look exactly as the first, painted in full.
void tst_frmTablaBotones::parpadeoPintado()
{
    m_f->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_f));
    m_f->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    const auto *marco = m_f->findChild<Forma *>(QStringLiteral("shpVerTabla"));
    QVERIFY(marco);
    // The middle of the outline's top side.
    const QPoint borde = marco->geometry().topLeft() + QPoint(marco->width() / 2, 0);
    const auto pantalla = [this] {
        QCoreApplication::processEvents();
        return m_f->screen()->grabWindow(m_f->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    QImage primeras[2];
    for (int ciclo = 0; ciclo < 3; ++ciclo) {
        for (int fase = 0; fase < 2; ++fase) {
            m_f->Timer1_Timer();
            const QImage imagen = pantalla();
            QCOMPARE(imagen.pixelColor(borde) == marco->Borde(), m_f->Encendido());
            if (ciclo == 0)
                primeras[fase] = imagen;
            else
                QCOMPARE(imagen, primeras[fase]);
        }
    }
}

void tst_frmTablaBotones::marcaVisible_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("casilla");
    QTest::newRow("On / Off") << "frmTabla"
                              << "chkParpadeo";
    QTest::newRow("load at start") << "frmSeleccionarIdioma"
                                   << "chkCargar";
}

// A checked box shows a dark tick on its white square, whatever the colour
// of its caption: the darkest pixel inside the square is at least half the
// grey range below the unchecked square's.
void tst_frmTablaBotones::marcaVisible()
{
    QFETCH(QString, ventana);
    QFETCH(QString, casilla);
    Ventana *v = Ventana::Buscar(ventana);
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    auto *caja = v->findChild<Casilla *>(casilla);
    QStyleOptionButton opcion;
    opcion.initFrom(caja);
    const QRect cuadro =
        caja->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, caja).adjusted(2, 2, -2, -2);
    const auto masOscuro = [&] {
        const QImage imagen = caja->grab().toImage();
        int gris = 255;
        for (int y = cuadro.top(); y <= cuadro.bottom(); ++y)
            for (int x = cuadro.left(); x <= cuadro.right(); ++x)
                gris = std::min(gris, qGray(imagen.pixel(x, y)));
        return gris;
    };
    QVERIFY(caja->isChecked());
    const int marcada = masOscuro();
    QTest::mouseClick(caja, Qt::LeftButton, Qt::NoModifier, cuadro.center());
    QVERIFY(!caja->isChecked());
    const int vacia = masOscuro();
    QVERIFY2(vacia - marcada >= 128, qPrintable(QStringLiteral("%1 against %2").arg(marcada).arg(vacia)));
}

void tst_frmTablaBotones::copiar_data()
{
    QTest::addColumn<Qt::MouseButton>("boton");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("copia");
    QTest::addColumn<bool>("arrastra");
    QTest::newRow("left in the circle") << Qt::LeftButton << QPoint(3450, 2055) << true << true;
    QTest::newRow("right in the circle") << Qt::RightButton << QPoint(3450, 2055) << true << false;
    QTest::newRow("top left corner of the square") << Qt::RightButton << QPoint(3240, 1845) << true << false;
    QTest::newRow("bottom right corner of the square") << Qt::RightButton << QPoint(3660, 2265) << true << false;
    QTest::newRow("left of the square") << Qt::LeftButton << QPoint(3225, 1845) << false << true;
    QTest::newRow("below the square") << Qt::RightButton << QPoint(3450, 2280) << false << false;
}

// A press on the copy circle's square copies with any button; only the left
// one starts a drag as well.
void tst_frmTablaBotones::copiar()
{
    QFETCH(Qt::MouseButton, boton);
    QFETCH(QPoint, twips);
    QFETCH(bool, copia);
    QFETCH(bool, arrastra);
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    DesplazamientoX = DesplazamientoY = -1;
    const QPoint local = Twips::APixeles(twips);
    QCursor::setPos(m_f->mapToGlobal(local));
    const prueba::VistaPegar pegar(m_f->Superficie().Imagen(), prueba::iconoTabla);
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(local), QPointF(m_f->mapToGlobal(local)), boton, boton,
                  Qt::NoModifier);
    QApplication::sendEvent(m_f, &e); // returns when the confirmation is over
    QCOMPARE(pegar.vista, copia);
    QCOMPARE(!QGuiApplication::clipboard()->image().isNull(), copia);
    QCOMPARE(DesplazamientoX != -1, arrastra);
    QVERIFY(prueba::muestraIcono(m_f->Superficie().Imagen(), prueba::iconoTabla, prueba::filasCopiar));
}

void tst_frmTablaBotones::portapapeles_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QStringList>("marcados"); // the window's captions, with their footnote markers
    QTest::addColumn<QStringList>("escritos"); // the same captions in the picture
    QTest::newRow("built-in") << "Interna" << QStringList{"Nombre (1)", "Masa atómica (2)", "Densidad (3)"}
                              << QStringList{"Nombre", "Masa atómica", "Densidad"};
    QTest::newRow("English file") << "ZXEnglish.lng" << QStringList{"Name (1)", "Atomic mass (2)", "Density (3)"}
                                  << QStringList{"Name", "Atomic mass", "Density"};
}

// The clipboard holds the card as shown, 30 mm from the left, with its
// captions in the current language and without the window's markers.
void tst_frmTablaBotones::portapapeles()
{
    QFETCH(QString, idioma);
    QFETCH(QStringList, marcados);
    QFETCH(QStringList, escritos);
    if (idioma.endsWith(QLatin1String(".lng"))) {
        QFile::remove(QDir(prueba::carpetaIdiomas()).filePath(idioma));
        QVERIFY(QFile::copy(QDir(QStringLiteral(CARPETA_PROGRAMA)).filePath(idioma),
                            QDir(prueba::carpetaIdiomas()).filePath(idioma)));
    }
    CargarIdioma(idioma, QString());
    const QStringList captions{Caption(m_f->findChild<Etiqueta *>(QStringLiteral("lblNom"))),
                               Caption(m_f->findChild<Etiqueta *>(QStringLiteral("lblPesAt"))),
                               Caption(m_f->findChild<Etiqueta *>(QStringLiteral("lblDensidad")))};
    QCOMPARE(captions, marcados);
    m_f->Selector()->setCurrentIndex(m_f->Selector()->findData(26));
    m_f->cboElementos_Click();
    QTest::mouseClick(m_f, Qt::RightButton, {}, Twips::APixeles(QPoint(3450, 2055)));
    const QImage copia = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copia.size(), QSize(348, 164));
    const QImage tarjeta = m_f->findChild<CajaImagen *>(QStringLiteral("picTodo"))->grab().toImage();
    QCOMPARE(copia.copy(QRect(QPoint(113, 0), QSize(121, 145))), tarjeta.convertToFormat(QImage::Format_RGB32));
    const prueba::TextoDeImagen textos[] = {
        {escritos[0], false, "izq", 63, 9}, {escritos[1], false, "izq", 63, 18}, {escritos[2], false, "der", 29, 29}};
    for (const prueba::TextoDeImagen &t : textos) {
        const QRect zona =
            t.alineacion == QLatin1String("izq") ? prueba::banda(t, 236, copia.width() - 1) : prueba::banda(t, 0, 110);
        QVERIFY2(prueba::igualesEn(copia, prueba::soloTexto(copia.size(), t), zona), qPrintable(t.texto));
    }
}

// The minimise picture hides the open windows; restoring brings back those.
void tst_frmTablaBotones::minimizarYRestaurar()
{
    Ventana *tabla2 = Ventana::Buscar(QStringLiteral("frmTabla2"));
    Ventana *graficas = Ventana::Buscar(QStringLiteral("frmGraficas"));
    tabla2->show();
    QTest::mousePress(m_f->findChild<CajaImagen *>(QStringLiteral("picMinimizar")), Qt::RightButton);
    QVERIFY(m_f->isMinimized());
    QVERIFY(!tabla2->isVisible());
    QCOMPARE(m_f->VentanasVisibles(), (std::array<bool, 5>{false, true, false, false, false}));
    m_f->showNormal();
    QVERIFY(!m_f->isMinimized() && m_f->isVisible());
    QVERIFY(tabla2->isVisible());
    QVERIFY(!graficas->isVisible());
}

// A minimise by the system keeps the open windows just as the picture does.
void tst_frmTablaBotones::minimizarPorElSistema()
{
    Ventana *tabla2 = Ventana::Buscar(QStringLiteral("frmTabla2"));
    Ventana *graficas = Ventana::Buscar(QStringLiteral("frmGraficas"));
    tabla2->show();
    QTest::mousePress(m_f->findChild<CajaImagen *>(QStringLiteral("picMinimizar")), Qt::LeftButton);
    m_f->showNormal();
    tabla2->hide();
    graficas->show();
    m_f->showMinimized();
    QVERIFY(!graficas->isVisible());
    QCOMPARE(m_f->VentanasVisibles(), (std::array<bool, 5>{false, false, false, true, false}));
    m_f->showNormal();
    QVERIFY(graficas->isVisible());
    QVERIFY(!tabla2->isVisible());
}

// The web site and a new mail with the subject "Zendrix"; tooltips in capitals.
void tst_frmTablaBotones::enlaces()
{
    Abridor abridor;
    for (const char *esquema : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(esquema), &abridor, "abrir");
    QTest::mouseClick(m_f->findChild<Etiqueta *>(QStringLiteral("lblIrAWeb")), Qt::LeftButton);
    QTest::mouseClick(m_f->findChild<Etiqueta *>(QStringLiteral("lblCorreo")), Qt::LeftButton);
    QTest::mouseClick(m_f->findChild<Etiqueta *>(QStringLiteral("lblYo")), Qt::LeftButton);
    for (const char *esquema : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(esquema));
    QCOMPARE(abridor.abiertas, (QList<QUrl>{QUrl::fromUserInput(QStringLiteral(ZENDRIX_WEB)),
                                            QUrl(QStringLiteral("mailto:" ZENDRIX_CORREO "?subject=Zendrix"))}));
    for (const char *nombre : {"lblIrAWeb", "lblCorreo", "lblYo"}) {
        const Etiqueta *e = m_f->findChild<Etiqueta *>(QLatin1String(nombre));
        QCOMPARE(e->toolTip(), e->Caption().toUpper());
    }
    QCOMPARE(m_f->findChild<Etiqueta *>(QStringLiteral("lblYo"))->Caption(), QStringLiteral(ZENDRIX_AUTOR));
}

QTEST_MAIN(tst_frmTablaBotones)
#include "tst_frmTablaBotones.moc"
