// The graph window after a full start-up: the graph it opens with, the
// property list and the order options, the hover text, the copy press, the
// language reload and the redraws asked for while a redraw runs.

#include "EntornoIdiomas.h"
#include "Iconos.h"
#include "Lienzo.h"
#include "catalogue/modOrdenar.h"
#include "shell/CajaImagen.h"
#include "shell/Controles.h"
#include "shell/Etiqueta.h"
#include "shell/Twips.h"
#include "windows/frmGraficas.h"
#include "windows/frmTabla.h"
#include "windows/modGraficas.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

class TestFrmGraficas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { prueba::reiniciar(); }

    void apertura();
    void propiedades_data();
    void propiedades();
    void ordenGuardaLaPropiedad();
    void informacion_data();
    void informacion();
    void copia_data();
    void copia();
    void imagenCopiada_data();
    void imagenCopiada();
    void cerrar();
    void idiomaGuardaLaPosicion();
    void informacionDeLaGraficaNueva_data();
    void informacionDeLaGraficaNueva();
    void pedidoDuranteUnRedibujo_data();
    void pedidoDuranteUnRedibujo();
    void repintaLoQueCambia_data();
    void repintaLoQueCambia();
    void graficaGuardadaHastaMostrarse_data();
    void graficaGuardadaHastaMostrarse();

private:
    QString caption(const char *nombre) const { return Caption(g->findChild<QWidget *>(QLatin1String(nombre))); }
    QComboBox *lista(const char *nombre) const { return g->findChild<QComboBox *>(QLatin1String(nombre)); }
    Etiqueta *etiqueta(const char *nombre) const { return g->findChild<Etiqueta *>(QLatin1String(nombre)); }
    CajaImagen *caja(const char *nombre) const { return g->findChild<CajaImagen *>(QLatin1String(nombre)); }
    QStringList extremos() const;
    QList<int> numerosDeLaLista() const;
    bool hayAzul() const;
    void moverSobreGrafica(int xPixeles, Qt::MouseButtons botones = Qt::NoButton);
    void pulsar(QWidget *w, QPoint pixeles, Qt::MouseButton boton);

    const prueba::AvisoCorto m_avisoCorto;
    frmGraficas *g = nullptr;
};

void TestFrmGraficas::initTestCase()
{
    prueba::prepararEntorno();
    prueba::copiarIncluido(QStringLiteral("ZXEnglish.lng"));
}

void TestFrmGraficas::init()
{
    BorrarAjustes();
    prueba::iniciar<frmTabla>();
    g = qobject_cast<frmGraficas *>(Ventana::Buscar(QStringLiteral("frmGraficas")));
    QVERIFY(g);
}

QStringList TestFrmGraficas::extremos() const
{
    return {caption("fraValoresAbsolutos"), caption("lblValorMin"), caption("lblValorMax")};
}

QList<int> TestFrmGraficas::numerosDeLaLista() const
{
    QList<int> numeros;
    for (int i = 0; i < lista("cboParaElementos")->count(); ++i)
        numeros.append(lista("cboParaElementos")->itemData(i).toInt());
    return numeros;
}

bool TestFrmGraficas::hayAzul() const
{
    const QImage &imagen = caja("picGrafica")->Superficie().Imagen();
    for (int y = 0; y < imagen.height(); ++y)
        if (imagen.pixel(2, y) == qRgb(0, 0, 255))
            return true;
    return false;
}

void TestFrmGraficas::moverSobreGrafica(int xPixeles, Qt::MouseButtons botones)
{
    prueba::moverRaton(caja("picGrafica"), QPoint(xPixeles, 100), botones);
}

void TestFrmGraficas::pulsar(QWidget *w, QPoint pixeles, Qt::MouseButton boton)
{
    QMouseEvent e(QEvent::MouseButtonPress, pixeles, w->mapToGlobal(pixeles), boton, boton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void TestFrmGraficas::apertura()
{
    QVERIFY(g->isHidden());
    QCOMPARE(extremos(),
             (QStringList{"Valores absolutos (g/cm^3)", "Mínimo: Hidrógeno-> 0,071", "Máximo: Osmio-> 22,6"}));
    QVERIFY(etiqueta("lblPuntoCero")->isHidden());
    QVERIFY(!hayAzul());
    QComboBox *propiedad = lista("cboLista");
    QVERIFY(!propiedad->isEditable());
    QCOMPARE(propiedad->currentIndex(), 0);
    QStringList textos;
    for (int i = 0; i < propiedad->count(); ++i)
        textos << propiedad->itemText(i);
    QCOMPARE(textos, (QStringList{"Densidad", "Masa atómica", "P. de ebullición", "P. de fusión"}));
    QVERIFY(lista("cboParaElementos")->isHidden());
    const Orden &porNumero = *OrdenDe(PorNumero);
    QCOMPARE(numerosDeLaLista(), QList<int>(porNumero.begin(), porNumero.end()));
    QVERIFY(g->findChild<Opcion *>(QStringLiteral("optNum"))->isChecked());
    QCOMPARE(caption("lblMostrar"), QStringLiteral("Mostrar..."));
    QCOMPARE(caption("txtInfoElemento"), QString());
}

void TestFrmGraficas::propiedades_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("cero"); // legend and blue line
    QTest::newRow("weight") << 1
                            << QStringList{"Valores absolutos (u)", "Mínimo: Hidrógeno-> 1,0079",
                                           "Máximo: Ununquadio-> 289"}
                            << false;
    QTest::newRow("boiling") << 2
                             << QStringList{"Valores absolutos (ºC)", "Mínimo: Helio-> -268,9",
                                            "Máximo: Volframio-> 5930"}
                             << true;
    QTest::newRow("melting") << 3
                             << QStringList{"Valores absolutos (ºC)", "Mínimo: Helio-> -269,7",
                                            "Máximo: Carbono-> 3727"}
                             << true;
}

// Each property shows its extremes, and the zero legend and line only with
// negatives; back on the density both are gone.
void TestFrmGraficas::propiedades()
{
    QFETCH(int, indice);
    QFETCH(QStringList, captions);
    QFETCH(bool, cero);
    lista("cboLista")->setCurrentIndex(indice);
    QCOMPARE(extremos(), captions);
    QCOMPARE(!etiqueta("lblPuntoCero")->isHidden(), cero);
    QCOMPARE(hayAzul(), cero);

    lista("cboLista")->setCurrentIndex(0);
    QCOMPARE(caption("lblValorMax"), QStringLiteral("Máximo: Osmio-> 22,6"));
    QVERIFY(etiqueta("lblPuntoCero")->isHidden());
    QVERIFY(!hayAzul());
}

void TestFrmGraficas::ordenGuardaLaPropiedad()
{
    lista("cboLista")->setCurrentIndex(2);
    g->findChild<Opcion *>(QStringLiteral("optCol"))->click();
    QCOMPARE(lista("cboLista")->currentIndex(), 2);
    const Orden &porGrupo = *OrdenDe(PorGrupo);
    QCOMPARE(numerosDeLaLista(), QList<int>(porGrupo.begin(), porGrupo.end()));
    QCOMPARE(caption("lblValorMax"), QStringLiteral("Máximo: Volframio-> 5930"));
    moverSobreGrafica(Twips::APixeles(2 * Grafica::Paso));
    QCOMPARE(caption("txtInfoElemento"), QStringLiteral("2 - Litio: 1330")); // a position, not lithium's number

    g->findChild<Opcion *>(QStringLiteral("optNum"))->click();
    QCOMPARE(lista("cboLista")->currentIndex(), 2);
    moverSobreGrafica(Twips::APixeles(2 * Grafica::Paso));
    QCOMPARE(caption("txtInfoElemento"), QStringLiteral("2 - Helio: -268,9"));
}

void TestFrmGraficas::informacion_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("x"); // pixels; 15 twips each
    QTest::addColumn<QString>("texto");
    QTest::newRow("k 0 at 15 twips") << 0 << 1 << "";
    QTest::newRow("k 1 at 30 twips") << 0 << 2 << "1 - Hidrógeno: 0,071";
    QTest::newRow("k 26 iron") << 0 << 99 << "26 - Hierro: 7,86";
    QTest::newRow("k 113 density") << 0 << 429 << "113 - Ununquadio: --";
    QTest::newRow("k 113 boiling") << 2 << 429 << "113 - Ununquadio: --";
    QTest::newRow("k 114 at 6480 twips") << 0 << 432 << "";
    QTest::newRow("left of the picture, button held") << 0 << -20 << "";
}

void TestFrmGraficas::informacion()
{
    QFETCH(int, indice);
    QFETCH(int, x);
    QFETCH(QString, texto);
    lista("cboLista")->setCurrentIndex(indice);
    moverSobreGrafica(200); // some text to replace
    QVERIFY(!caption("txtInfoElemento").isEmpty());
    moverSobreGrafica(x, x < 0 ? Qt::LeftButton : Qt::NoButton);
    QCOMPARE(caption("txtInfoElemento"), texto);
}

void TestFrmGraficas::copia_data()
{
    QTest::addColumn<QPoint>("twips"); // in the window
    QTest::addColumn<int>("boton");
    QTest::addColumn<bool>("copia");
    QTest::newRow("right button in the circle") << QPoint(7950, 4080) << int(Qt::RightButton) << true;
    QTest::newRow("left button, corner of the square") << QPoint(8145, 4275) << int(Qt::LeftButton) << true;
    QTest::newRow("left of the square") << QPoint(7710, 4080) << int(Qt::LeftButton) << false;
    QTest::newRow("below the square") << QPoint(7950, 4305) << int(Qt::RightButton) << false;
}

// A press inside the copy circle's square puts the graph picture on the
// clipboard, 506 x 365 pixels, whatever the button, and shows the paste
// picture until the copy picture comes back; a left press drags too.
void TestFrmGraficas::copia()
{
    QFETCH(QPoint, twips);
    QFETCH(int, boton);
    QFETCH(bool, copia);
    const QPoint icono(515 + 7, 258 + 5); // 105 and 75 twips into the circle's box
    QVERIFY(prueba::muestraIcono(g->Superficie().Imagen(), icono, prueba::filasCopiar));
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    DesplazamientoX = -1;
    const prueba::VistaPegar pegar(g->Superficie().Imagen(), icono);
    pulsar(g, Twips::APixeles(twips), Qt::MouseButton(boton));
    QCOMPARE(pegar.vista, copia);
    QVERIFY(prueba::muestraIcono(g->Superficie().Imagen(), icono, prueba::filasCopiar));
    QCOMPARE(DesplazamientoX != -1, boton == Qt::LeftButton);
    const QImage imagen = QGuiApplication::clipboard()->image();
    QCOMPARE(!imagen.isNull(), copia);
    if (!copia)
        return;
    QCOMPARE(imagen.size(), QSize(506, 365));
}

void TestFrmGraficas::imagenCopiada_data()
{
    QTest::addColumn<int>("teclasAbajo"); // on the property list, from the density
    QTest::addColumn<bool>("porGrupo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("orden");
    QTest::newRow("density by atomic number") << 0 << false << "DENSIDAD"
                                              << "Ordenados por número atómico";
    QTest::newRow("boiling point by group") << 2 << true << "P. DE EBULLICIÓN"
                                            << "Ordenados por grupo";
}

// The picture holds scale and graph as the window shows them side by side,
// 15 mm down, under the property in capitals and above the order line, both
// as the user chose them.
void TestFrmGraficas::imagenCopiada()
{
    QFETCH(int, teclasAbajo);
    QFETCH(bool, porGrupo);
    QFETCH(QString, titulo);
    QFETCH(QString, orden);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    if (porGrupo)
        QTest::mouseClick(g->findChild<Opcion *>(QStringLiteral("optCol")), Qt::LeftButton);
    for (int i = 0; i < teclasAbajo; ++i)
        QTest::keyClick(lista("cboLista"), Qt::Key_Down);
    QTest::mouseClick(g, Qt::RightButton, {}, Twips::APixeles(QPoint(7950, 4080)));
    const QImage imagen = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(imagen.size(), QSize(506, 365));
    const QRect grafica(caja("picEscalas")->pos(), QSize(506, 271));
    QCOMPARE(imagen.copy(QRect(QPoint(0, 57), grafica.size())),
             g->grab(grafica).toImage().convertToFormat(QImage::Format_RGB32));
    for (const prueba::TextoDeImagen &t :
         {prueba::TextoDeImagen{titulo, true, "cen", 72, 8}, prueba::TextoDeImagen{orden, false, "cen", 72, 90}})
        QVERIFY2(
            prueba::igualesEn(imagen, prueba::soloTexto(imagen.size(), t), prueba::banda(t, 0, imagen.width() - 1)),
            qPrintable(t.texto));
}

void TestFrmGraficas::cerrar()
{
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    CajaImagen *cerrar = caja("picCerrar");
    QTest::mouseClick(cerrar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(g->isHidden());
    QCOMPARE(caption("lblValorMin"), QStringLiteral("Mínimo: Hidrógeno-> 0,071"));
}

// With the graph by group on the boiling point and the hover text on
// position 12, a language load keeps position 12 with its new name and the
// value of the density graph the load redraws; the order stays.
void TestFrmGraficas::idiomaGuardaLaPosicion()
{
    g->findChild<Opcion *>(QStringLiteral("optCol"))->click();
    lista("cboLista")->setCurrentIndex(2);
    moverSobreGrafica(Twips::APixeles(12 * Grafica::Paso));
    QCOMPARE(caption("txtInfoElemento"), QStringLiteral("12 - Bario: 1640"));

    CargarIdioma(QStringLiteral("ZXEnglish.lng"), QString());
    QCOMPARE(caption("txtInfoElemento"), QStringLiteral("12 - Barium: 3,5"));
    QCOMPARE(lista("cboLista")->currentIndex(), 0);
    QCOMPARE(lista("cboLista")->itemText(0), QStringLiteral("Density"));
    QVERIFY(g->findChild<Opcion *>(QStringLiteral("optCol"))->isChecked());
    QCOMPARE(extremos(),
             (QStringList{"Absolute values (g/cm^3)", "Minimum: Hydrogen-> 0,071", "Maximum: Osmium-> 22,6"}));

    lista("cboLista")->setCurrentIndex(3);
    CargarIdioma(QStringLiteral("Interna"), QString());
    QCOMPARE(caption("txtInfoElemento"), QStringLiteral("12 - Bario: 3,5"));
    QCOMPARE(extremos(),
             (QStringList{"Valores absolutos (g/cm^3)", "Mínimo: Hidrógeno-> 0,071", "Máximo: Osmio-> 22,6"}));
}

void TestFrmGraficas::informacionDeLaGraficaNueva_data()
{
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<QString>("texto");
    QTest::newRow("melting point picked") << "property" << QString::fromUtf8("75 - Renio: 3180");
    QTest::newRow("order by group clicked") << "order" << QString::fromUtf8("75 - Flúor: -188,2");
    QTest::newRow("English loaded") << "language" << QStringLiteral("75 - Rhenium: 21");
}

// The hover text over position 75 of the boiling graph names what the graph
// drawn next shows there, the mouse not having moved.
void TestFrmGraficas::informacionDeLaGraficaNueva()
{
    QFETCH(QString, cambio);
    QFETCH(QString, texto);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    prueba::elegirFila(lista("cboLista"), 2);
    prueba::moverRaton(caja("picGrafica"), Twips::APixeles(QPoint(75 * Grafica::Paso, 1500)));
    QCOMPARE(caption("txtInfoElemento"), QString::fromUtf8("75 - Renio: 5900"));

    if (cambio == QLatin1String("property")) {
        prueba::elegirFila(lista("cboLista"), 3);
    } else if (cambio == QLatin1String("order")) {
        auto *opcion = g->findChild<Opcion *>(QStringLiteral("optCol"));
        QTest::mouseClick(opcion, Qt::LeftButton, Qt::NoModifier, QPoint(8, opcion->height() / 2));
    } else {
        prueba::ventana()->show();
        prueba::elegir(QStringLiteral("ZXEnglish.lng"));
        QTest::mouseClick(prueba::ventana()->findChild<Etiqueta *>(QStringLiteral("lblCargarIdioma")), Qt::LeftButton);
        QCOMPARE(lista("cboLista")->currentText(), QStringLiteral("Density"));
    }
    QCOMPARE(caption("txtInfoElemento"), texto);
}

void TestFrmGraficas::pedidoDuranteUnRedibujo_data()
{
    QTest::addColumn<int>("pedido");
    QTest::addColumn<QString>("maximo");
    QTest::addColumn<QList<int>>("primeros"); // atomic numbers of the first three positions
    QTest::addColumn<QString>("durante");     // the maximum's caption right after the request
    const QString densidad = QStringLiteral("Máximo: Osmio-> 22,6");
    QTest::newRow("melting point chosen") << 0 << "Máximo: Carbono-> 3727" << QList<int>{1, 2, 3} << densidad;
    QTest::newRow("order by group chosen") << 1 << "Máximo: Volframio-> 5930" << QList<int>{1, 3, 11} << densidad;
    // The load resets the caption from its text number and draws nothing yet.
    QTest::newRow("language loaded") << 2 << "Máximo: Osmio-> 22,6" << QList<int>{1, 2, 3} << "Máximo";
}

// A request that arrives while the boiling point is being drawn does not
// draw inside that redraw; the running one starts over and the last request wins.
void TestFrmGraficas::pedidoDuranteUnRedibujo()
{
    QFETCH(int, pedido);
    QFETCH(QString, maximo);
    QFETCH(QList<int>, primeros);
    QFETCH(QString, durante);
    bool enRedibujo = false;
    QString tras;
    QTimer::singleShot(0, g, [&] {
        enRedibujo = g->Redibujando();
        if (pedido == 0)
            lista("cboLista")->setCurrentIndex(3);
        else if (pedido == 1)
            g->findChild<Opcion *>(QStringLiteral("optCol"))->click();
        else
            CargarIdioma(QStringLiteral("Interna"), QString());
        tras = caption("lblValorMax");
    });
    lista("cboLista")->setCurrentIndex(2);
    QVERIFY(enRedibujo);
    QCOMPARE(tras, durante); // nothing drawn inside
    QVERIFY(!g->Redibujando());
    QCOMPARE(caption("lblValorMax"), maximo);
    QCOMPARE(numerosDeLaLista().mid(0, 3), primeros);
    QCOMPARE(!etiqueta("lblPuntoCero")->isHidden(), pedido != 2);
}

namespace {

// Checks, at each repaint of a picture box, that every pixel its kept image
// changed since the repaint before lies in the part repainted.
class Repintados : public QObject
{
public:
    explicit Repintados(CajaImagen *caja)
        : m_caja(caja)
        , vista(caja->Superficie().Imagen().copy())
    {
        caja->installEventFilter(this);
    }

    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        if (objeto != m_caja || e->type() != QEvent::Paint)
            return false;
        const QRegion repintada = static_cast<QPaintEvent *>(e)->region();
        const QImage &ahora = m_caja->Superficie().Imagen();
        for (int y = 0; y < ahora.height(); ++y)
            for (int x = 0; x < ahora.width(); ++x)
                if (ahora.pixel(x, y) != vista.pixel(x, y) && !repintada.contains(QPoint(x, y)))
                    ++perdidos;
        vista = ahora.copy();
        ++repintados;
        return false;
    }

    CajaImagen *m_caja;
    QImage vista; // the image as last repainted
    int repintados = 0;
    int perdidos = 0;
};

} // namespace

void TestFrmGraficas::repintaLoQueCambia_data()
{
    QTest::addColumn<int>("indice");
    QTest::newRow("weight") << 1;
    QTest::newRow("boiling, lifted") << 2;
}

// Every pixel a redraw changes reaches the screen with the repaint that
// follows, and the screen ends as the image.
void TestFrmGraficas::repintaLoQueCambia()
{
    QFETCH(int, indice);
    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    QCoreApplication::processEvents();
    Repintados grafica(caja("picGrafica"));
    prueba::elegirFila(lista("cboLista"), indice);
    QTRY_VERIFY(!g->Redibujando());
    QTRY_COMPARE(grafica.vista, caja("picGrafica")->Superficie().Imagen());
    QVERIFY(grafica.repintados > 0);
    QCOMPARE(grafica.perdidos, 0);
}


void TestFrmGraficas::graficaGuardadaHastaMostrarse_data()
{
    QTest::addColumn<QList<int>>("propiedades");
    QTest::newRow("the density drawn at load") << QList<int>{};
    QTest::newRow("redrawn hidden, with negatives") << QList<int>{2};
    // More drawings than a hidden picture keeps: the image is made midway.
    QTest::newRow("redrawn hidden five times") << QList<int>{1, 2, 3, 1, 2};
}

// A graph window not yet shown keeps what it draws until its pictures are
// needed; then they hold what the same property drawn on a shown window does.
void TestFrmGraficas::graficaGuardadaHastaMostrarse()
{
    QFETCH(QList<int>, propiedades);
    for (const int p : std::as_const(propiedades))
        lista("cboLista")->setCurrentIndex(p);
    QVERIFY(g->isHidden());
    const QImage grafica = caja("picGrafica")->Superficie().Imagen().copy();
    const QImage escalas = caja("picEscalas")->Superficie().Imagen().copy();

    g->show();
    QVERIFY(QTest::qWaitForWindowExposed(g));
    const int propiedad = lista("cboLista")->currentIndex();
    lista("cboLista")->setCurrentIndex(propiedad == 0 ? 1 : 0);
    lista("cboLista")->setCurrentIndex(propiedad);
    QCOMPARE(caja("picGrafica")->Superficie().Imagen(), grafica);
    QCOMPARE(caja("picEscalas")->Superficie().Imagen(), escalas);
    QCOMPARE(caja("picGrafica")->grab().toImage().convertToFormat(QImage::Format_RGB32), grafica);
}

QTEST_MAIN(TestFrmGraficas)
#include "tst_frmGraficas.moc"
