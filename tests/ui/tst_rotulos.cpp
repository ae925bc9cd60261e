// Captions as the user reads them on every loaded window: no text is cut by
// the room it has or runs into another, in Spanish and in every language that
// ships, for every element a card can show and every graph; frame lines keep off what the
// frames hold; the small sans-serif texts are drawn crisp.

#include "EntornoIdiomas.h"
#include "IdiomasIncluidos.h"
#include "Tinta.h"

#include "shell/CajaImagen.h"
#include "shell/Forma.h"
#include "shell/TarjetaElemento.h"
#include "windows/frmTabla2.h"

#include <QAbstractButton>
#include <QStyleOptionButton>
#include <QTimer>

using namespace prueba;

namespace {

// The languages that ship: the built-in texts (no file) and every file but
// the Spanish one, which holds the built-in texts.
QStringList idiomas()
{
    QStringList archivos{QString()};
    for (const QString &archivo : idiomasIncluidos())
        if (archivo != QString::fromUtf8("ZXEspañol.lng"))
            archivos << archivo;
    return archivos;
}

QByteArray nombreDeIdioma(const QString &archivo)
{
    return archivo.isEmpty() ? QByteArrayLiteral("built-in Spanish") : archivo.toUtf8();
}

// Where a caption's text is drawn and the room it has, in its own
// coordinates; a wrapping label's room limits its height too.
struct Rotulo
{
    QRect texto;
    QRect sitio;
    int bajada = 0; // a wrapping label's last line may lose its descent; 0 when it does not wrap
};

QRect contenidoBoton(const QAbstractButton *b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const bool opcion = qobject_cast<const Opcion *>(b);
    return b->style()->subElementRect(opcion ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, b);
}

Rotulo medir(const QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (const auto *e = qobject_cast<const Etiqueta *>(w)) {
        const int banderas = int(e->alignment()) | (e->wordWrap() ? Qt::TextWordWrap : 0);
        QRect sitio = e->contentsRect();
        if (e->Borde())
            sitio.adjust(1, 0, -1, 0);
        return {fm.boundingRect(e->contentsRect(), banderas, e->text()), sitio, e->wordWrap() ? fm.descent() : 0};
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        const QRect sitio = contenidoBoton(b);
        return {fm.boundingRect(sitio, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, b->text()), sitio};
    }
    const auto *m = qobject_cast<const Marco *>(w);
    const QRect sitio = m->ZonaCaption();
    return {fm.boundingRect(sitio, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, m->title()), sitio};
}

QString describir(const QWidget *w)
{
    return w->window()->objectName() + QLatin1Char('/') + w->objectName() + QStringLiteral(" \"") +
           Caption(w).left(40) + QLatin1Char('"');
}

bool fuera(const Rotulo &r)
{
    if (r.texto.left() < r.sitio.left() || r.texto.right() > r.sitio.right())
        return true;
    return r.bajada && r.texto.bottom() - r.bajada > r.sitio.bottom();
}

// Two texts run into each other when they share columns across at least
// half a line; a line's empty descent over the next text's top does not count.
bool seTapan(const QRect &a, const QFontMetrics &fa, const QRect &b, const QFontMetrics &fb)
{
    const QRect comun = a & b;
    return !comun.isEmpty() && 2 * comun.height() >= std::min(fa.height(), fb.height());
}

// Every caption of the window whose text does not fit its room, runs out of
// the control that holds it, or overlaps the text of another caption there.
QStringList cortados(const QWidget *ventana)
{
    QStringList malos;
    QMultiHash<const QWidget *, QPair<const QWidget *, QRect>> porPadre;
    for (const QWidget *w : ventana->findChildren<QWidget *>()) {
        if (!esRotulo(w) || !w->isVisibleTo(ventana) || Caption(w).isEmpty())
            continue;
        const Rotulo r = medir(w);
        const QRect enPadre = r.texto.translated(w->pos());
        if (fuera(r))
            malos << describir(w) +
                         QStringLiteral(": text %1 px wide, room %2").arg(r.texto.width()).arg(r.sitio.width());
        else if (!w->parentWidget()->rect().contains(enPadre))
            malos << describir(w) + QStringLiteral(": runs out of ") + w->parentWidget()->objectName();
        for (const auto &[otro, zona] : porPadre.values(w->parentWidget()))
            if (seTapan(enPadre, w->fontMetrics(), zona, otro->fontMetrics()))
                malos << describir(w) + QStringLiteral(" overlaps ") + describir(otro);
        porPadre.insert(w->parentWidget(), {w, enPadre});
    }
    return malos;
}

// The frame's own drawing under the text of each caption it holds (other
// controls paint over what lies under them). Reports what it draws over.
QStringList cruces(Marco *marco)
{
    QImage dibujo(marco->size(), QImage::Format_RGB32);
    marco->render(&dibujo, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QRgb fondo = marco->palette().color(QPalette::Window).rgb();
    QStringList malos;
    for (QWidget *w : marco->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!esRotulo(w) || !w->isVisibleTo(marco) || Caption(w).isEmpty())
            continue;
        const QRect zona = medir(w).texto.translated(w->pos()) & marco->rect();
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                if (dibujo.pixel(x, y) != fondo) {
                    malos << QStringLiteral("%1 draws at %2,%3 over %4")
                                 .arg(describir(marco))
                                 .arg(x)
                                 .arg(y)
                                 .arg(describir(w));
                    y = zona.bottom();
                    break;
                }
    }
    return malos;
}

// A caption as it is inked on its window.
struct Entintado
{
    const QWidget *control;
    QRegion tinta; // in the window's coordinates
    QRect caja;    // the box around it
};

QList<Entintado> entintados(const QWidget *raiz)
{
    QList<Entintado> lista;
    const QWidget *ventana = raiz->window();
    QList<QWidget *> controles = raiz->findChildren<QWidget *>();
    if (raiz != ventana)
        controles.prepend(const_cast<QWidget *>(raiz));
    for (const QWidget *w : controles) {
        if (!esRotulo(w) || !w->isVisibleTo(ventana) || Caption(w).isEmpty())
            continue;
        const QRegion r = tinta(w).translated(w->mapTo(ventana, QPoint()));
        if (!r.isEmpty())
            lista << Entintado{w, r, r.boundingRect()};
    }
    return lista;
}

// The frames of a label-button's caption (lblX: shpX and shpX2), if it is one.
QList<const QWidget *> marcosDeBoton(const QWidget *w)
{
    const QString nombre = w->objectName();
    if (!qobject_cast<const Etiqueta *>(w) || !nombre.startsWith(QLatin1String("lbl")))
        return {};
    const QString forma = QStringLiteral("shp") + nombre.mid(3);
    const QWidget *padre = w->parentWidget();
    const auto *a = padre->findChild<QWidget *>(forma, Qt::FindDirectChildrenOnly);
    const auto *b = padre->findChild<QWidget *>(forma + QLatin1Char('2'), Qt::FindDirectChildrenOnly);
    if (!a || !b || !Tag(a).startsWith(QLatin1Char('H')))
        return {};
    return {a, b};
}

// A label whose box shows: a border, or a background unlike its
// container's.
bool cajaVisible(const Etiqueta *e)
{
    if (e->Borde())
        return true;
    const QWidget *padre = e->parentWidget();
    QColor detras = padre->palette().color(padre->backgroundRole());
    if (const auto *v = qobject_cast<const Ventana *>(padre))
        detras = v->Fondo();
    else if (const auto *c = qobject_cast<const CajaImagen *>(padre))
        detras = c->Fondo();
    return !e->Transparente() && e->Fondo().isValid() && e->Fondo() != detras;
}

// Where a caption's ink may lie inside its own control, in the window's
// coordinates: a clear pixel from the edges of a box that shows (two from
// a cell's border, whose edge pixel is the border), within a frame's
// caption line, beside an option's mark.
QRect cajaPropia(const QWidget *w)
{
    QRect r = w->rect();
    if (const auto *e = qobject_cast<const Etiqueta *>(w)) {
        // A box that does not show is only where a text is cut, which
        // caben finds.
        if (e->AjustarATexto() || !cajaVisible(e))
            return {};
        if (e->Borde())
            r.adjust(2, 2, -2, -2);
        else
            r.adjust(1, -1000, -1, 1000);
    } else if (const auto *m = qobject_cast<const Marco *>(w)) {
        const QRect zona = m->ZonaCaption();
        r = QRect(zona.left(), -1000, zona.width(), 2000);
    } else {
        r.adjust(0, -1000, -1, 1000);
    }
    return r.translated(w->mapTo(w->window(), QPoint()));
}

// Where the text of the captions a container holds may lie: a clear pixel
// inside its edges; inside a frame, a clear pixel inside its lines.
QRect dentroDe(const QWidget *padre)
{
    QRect r = padre->rect().adjusted(1, 1, -1, -1);
    if (const auto *m = qobject_cast<const Marco *>(padre))
        r = padre->rect().adjusted(3, m->fontMetrics().height() / 2 + 3, -3, -3);
    return r.translated(padre->mapTo(padre->window(), QPoint()));
}

QRegion engordar(const QRegion &r)
{
    QRegion g = r;
    for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1), QPoint(1, 1), QPoint(-1, -1),
                           QPoint(1, -1), QPoint(-1, 1)})
        g += r.translated(d);
    return g;
}

// Captions on one line stand two word spaces apart. A word space is
// enough after a note's marker and a header line's name (which ends in a
// colon), and between a card's name and the number and symbol on its bar.
constexpr int separacionMinima = 6;
constexpr int separacionPalabra = 3;

bool unEspacio(const QWidget *a, const QWidget *b)
{
    static const QStringList primeros{QStringLiteral("lblInfo1"),           QStringLiteral("lblInfo2"),
                                      QStringLiteral("lblInfo4"),           QStringLiteral("lblInfoQueIdioma"),
                                      QStringLiteral("lblInfoQuien"),       QStringLiteral("lblInfoCuando"),
                                      QStringLiteral("lblInfoComentarios"), QStringLiteral("lblNombre")};
    return primeros.contains(a->objectName()) || primeros.contains(b->objectName());
}

// A caption in a box that shows stands apart from the captions outside it.
bool enSuCaja(const Entintado &a, const Entintado &b)
{
    const auto *e = qobject_cast<const Etiqueta *>(a.control);
    return e && cajaVisible(e) && !QRect(e->mapTo(e->window(), QPoint()), e->size()).intersects(b.caja);
}

QString nombreDe(const QWidget *w)
{
    const int i = Indice(w);
    return w->objectName() + (i >= 0 ? QStringLiteral("(%1)").arg(i) : QString()) + QStringLiteral(" \"") +
           Caption(w).left(30) + QLatin1Char('"');
}

QString rect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The ink's box without the sparse rows of accents and tails, which a
// centred line leaves outside its middle.
QRect cuerpoDeLetras(const QRegion &tinta)
{
    const QRect caja = tinta.boundingRect();
    QList<int> porFila(caja.height(), 0);
    for (const QRect &r : tinta)
        for (int y = r.top(); y <= r.bottom(); ++y)
            porFila[y - caja.top()] += r.width();
    const int mayor = *std::max_element(porFila.cbegin(), porFila.cend());
    int arriba = 0;
    while (5 * porFila[arriba] < mayor)
        ++arriba;
    int abajo = caja.height() - 1;
    while (5 * porFila[abajo] < mayor)
        --abajo;
    return {caja.left(), caja.top() + arriba, caja.width(), abajo - arriba + 1};
}

// What is wrong with the ink of one caption alone on its window.
QStringList faltasPropias(const Entintado &e)
{
    QStringList malos;
    const QWidget *w = e.control;
    const auto *v = static_cast<const Ventana *>(w->window());
    const QString quien = v->objectName() + QLatin1Char('/') + nombreDe(w);
    const QRegion forma = v->mask();
    const QRect dentro = forma.boundingRect().adjusted(4, 4, -4, -4);
    if (!dentro.contains(e.caja) || !(QRegion(e.caja) - forma).isEmpty())
        malos << quien + QStringLiteral(": ink %1 touches the window's frame").arg(rect(e.caja));
    if (const QRect propia = cajaPropia(w); !propia.isNull() && !propia.contains(e.caja))
        malos << quien + QStringLiteral(": ink %1 outside its box %2").arg(rect(e.caja), rect(propia));
    if (w->parentWidget() != v && !dentroDe(w->parentWidget()).contains(e.caja))
        malos << quien + QStringLiteral(": ink %1 outside %2").arg(rect(e.caja), w->parentWidget()->objectName());
    if (const QList<const QWidget *> marcos = marcosDeBoton(w); !marcos.isEmpty()) {
        QRect interior = v->rect();
        for (const QWidget *m : marcos)
            interior &= QRect(m->mapTo(v, QPoint()), m->size()).adjusted(1, 1, -1, -1);
        if (!interior.adjusted(1, 1, -1, -1).contains(e.caja))
            malos << quien + QStringLiteral(": ink %1 touches its frame %2").arg(rect(e.caja), rect(interior));
        const QRect cuerpo = cuerpoDeLetras(e.tinta);
        const QPoint desvio = (cuerpo.topLeft() + cuerpo.bottomRight()) - (interior.topLeft() + interior.bottomRight());
        if (std::abs(desvio.x()) > 4 || std::abs(desvio.y()) > 4)
            malos << quien +
                         QStringLiteral(": ink %1 off the middle of its frame %2").arg(rect(e.caja), rect(interior));
    }
    return malos;
}

// Two captions whose ink meets, or that stand on one line too close together.
QString choque(const Entintado &a, const Entintado &b)
{
    const QString pareja = a.control->window()->objectName() + QLatin1Char('/') + nombreDe(a.control) +
                           QStringLiteral(" and ") + nombreDe(b.control);
    if (!a.caja.adjusted(-1, -1, 1, 1).intersects(b.caja) &&
        !a.caja.intersects(b.caja.adjusted(-separacionMinima, 0, separacionMinima, 0)))
        return {};
    if (engordar(a.tinta).intersects(b.tinta))
        return pareja + QStringLiteral(": ink meets, %1 and %2").arg(rect(a.caja), rect(b.caja));
    const int comun = std::min(a.caja.bottom(), b.caja.bottom()) - std::max(a.caja.top(), b.caja.top()) + 1;
    if (2 * comun < std::min(a.caja.height(), b.caja.height()))
        return {};
    if (enSuCaja(a, b) || enSuCaja(b, a))
        return {};
    const int hueco = std::max(a.caja.left(), b.caja.left()) - std::min(a.caja.right(), b.caja.right()) - 1;
    if (hueco < (unEspacio(a.control, b.control) ? separacionPalabra : separacionMinima))
        return pareja + QStringLiteral(": %1 px apart on one line").arg(hueco);
    return {};
}

QStringList faltasDeTinta(const QList<Entintado> &propios, const QList<Entintado> &otros = {})
{
    QStringList malos;
    for (qsizetype i = 0; i < propios.size(); ++i) {
        malos << faltasPropias(propios[i]);
        for (qsizetype j = i + 1; j < propios.size(); ++j)
            if (const QString c = choque(propios[i], propios[j]); !c.isEmpty())
                malos << c;
        for (const Entintado &o : otros)
            if (const QString c = choque(propios[i], o); !c.isEmpty())
                malos << c;
    }
    return malos;
}

// Each fault on a line of its own (a failure message is cut short), then
// the failure.
void informar(QStringList malos)
{
    malos.removeDuplicates();
    for (const QString &m : malos)
        qWarning().noquote() << m;
    QVERIFY2(malos.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(malos.size())));
}

} // namespace

class TestRotulos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void init();
    void cleanup() { prueba::reiniciar(); }

    void caben_data();
    void caben();
    void marcosLibres_data();
    void marcosLibres();
    void letraNitida_data();
    void letraNitida();
    void tinta_data();
    void tinta();
    void grupos_data();
    void grupos();
    void marcosDeBotones();
    void informe_data();
    void informe();

private:
    void cargarIdioma(const QString &archivo);
    void elegirPropiedad(int propiedad);
    QStringList cortadosEnTarjetas();
    QStringList tintaEnTarjetas();
};

void TestRotulos::init()
{
    QDir(prueba::carpetaIdiomas()).removeRecursively();
    QVERIFY(QDir().mkpath(prueba::carpetaIdiomas()));
    BorrarAjustes();
}

// Loads a language as the user does: a click on the file, a click on the
// load button.
void TestRotulos::cargarIdioma(const QString &archivo)
{
    frmSeleccionarIdioma *v = ventana();
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    const QList<QListWidgetItem *> items = lista()->findItems(archivo, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, lista()->visualItemRect(items.first()).center());
    QTest::mouseClick(v->findChild<Etiqueta *>(QStringLiteral("lblCargarIdioma")), Qt::LeftButton);
    v->hide();
}

// Steps down the graph window's property list with the arrow key.
void TestRotulos::elegirPropiedad(int propiedad)
{
    Ventana *graficas = Ventana::Buscar(QStringLiteral("frmGraficas"));
    auto *lista = graficas->findChild<QComboBox *>(QStringLiteral("cboLista"));
    graficas->show();
    QVERIFY(QTest::qWaitForWindowExposed(graficas));
    for (int i = 0; i < propiedad; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(lista->currentIndex(), propiedad);
}

// Every element on every card: the main window's selector stepped with the
// arrow key and its print button clicked each time, the table window's cells
// passed over by the mouse.
QStringList TestRotulos::cortadosEnTarjetas()
{
    QStringList malos;
    auto *principal = static_cast<frmTabla *>(Ventana::Buscar(QStringLiteral("frmTabla")));
    auto *tabla = static_cast<frmTabla2 *>(Ventana::Buscar(QStringLiteral("frmTabla2")));
    tabla->show();
    if (!QTest::qWaitForWindowExposed(tabla))
        return {QStringLiteral("table window not shown")};
    QComboBox *selector = principal->Selector();
    auto *imprimir = principal->findChild<Etiqueta *>(QStringLiteral("lblImprimir"));
    const Ventana *hoja = Ventana::Buscar(QStringLiteral("frmImprimir"));
    for (int i = 0; i < selector->count(); ++i) {
        if (i > 0)
            QTest::keyClick(selector, Qt::Key_Down);
        malos << cortados(principal->findChild<QWidget *>(QStringLiteral("picTodo")));
        QTest::mouseClick(imprimir, Qt::LeftButton);
        if (hoja->Tarjeta()->lblNum->Caption() != principal->Tarjeta()->lblNum->Caption())
            return {QStringLiteral("the print window does not show the main window's element")};
        malos << cortados(hoja);
    }
    for (const EntradaCatalogo &e : Catalogo()) {
        const Etiqueta *celda = tabla->lbl(e.numero);
        QTest::mouseMove(tabla->windowHandle(), celda->geometry().center());
        if (tabla->Tarjeta()->lblNum->Caption() != QString::number(e.numero))
            return {QStringLiteral("the table window's box does not follow the mouse")};
        malos << cortados(tabla->findChild<QWidget *>(QStringLiteral("picTodo")));
    }
    malos.removeDuplicates();
    return malos;
}

void TestRotulos::caben_data()
{
    QTest::addColumn<QString>("archivo"); // the language file loaded, none for the built-in texts
    QTest::addColumn<int>("propiedad");   // the graph shown
    const char *const propiedades[] = {"density", "atomic weight", "boiling point", "melting point"};
    for (const QString &archivo : idiomas())
        for (int p = 0; p < 4; ++p)
            QTest::addRow("%s, %s", nombreDeIdioma(archivo).constData(), propiedades[p]) << archivo << p;
}

void TestRotulos::caben()
{
    QFETCH(QString, archivo);
    QFETCH(int, propiedad);
    if (!archivo.isEmpty())
        copiarIncluido(archivo);
    prueba::iniciar<frmTabla>();
    if (!archivo.isEmpty())
        cargarIdioma(archivo);
    elegirPropiedad(propiedad);

    QStringList malos = cortadosEnTarjetas();
    for (const Ventana *v : Ventana::Cargadas())
        malos << cortados(v);
    QVERIFY2(malos.isEmpty(), qPrintable(malos.join(QLatin1Char('\n'))));
}

void TestRotulos::marcosLibres_data()
{
    QTest::addColumn<QString>("archivo");
    for (const QString &archivo : idiomas())
        QTest::newRow(nombreDeIdioma(archivo).constData()) << archivo;
}

void TestRotulos::marcosLibres()
{
    QFETCH(QString, archivo);
    if (!archivo.isEmpty())
        copiarIncluido(archivo);
    prueba::iniciar<frmTabla>();
    if (!archivo.isEmpty())
        cargarIdioma(archivo);
    QStringList malos;
    int marcos = 0;
    for (const Ventana *v : Ventana::Cargadas())
        for (Marco *m : v->findChildren<Marco *>()) {
            malos << cruces(m);
            ++marcos;
        }
    QVERIFY(marcos > 0);
    QVERIFY2(malos.isEmpty(), qPrintable(malos.join(QLatin1Char('\n'))));
}

void TestRotulos::letraNitida_data()
{
    QTest::addColumn<QString>("ventana");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("letra");
    QTest::newRow("state legend on black") << "frmTabla"
                                           << "lblSolido" << QColor(255, 255, 255);
    QTest::newRow("note marker") << "frmTabla"
                                 << "lblInfo1" << QColor(255, 255, 0);
    QTest::newRow("order option") << "frmTabla"
                                  << "optCol" << QColor(0, 192, 0);
    QTest::newRow("frame caption") << "frmTabla"
                                   << "fraOrdenar" << QColor(255, 255, 0);
    QTest::newRow("legend in a frame") << "frmTabla2"
                                       << "lblLetrasNegro" << QColor(192, 192, 192);
    QTest::newRow("graph extreme") << "frmGraficas"
                                   << "lblValorMax" << QColor(192, 192, 192);
    QTest::newRow("check box") << "frmSeleccionarIdioma"
                               << "chkCargar" << QColor(255, 192, 128);
}

// The sans-serif captions are drawn crisp: each pixel of their text is the
// text's colour or what lies behind it, never a blend of both.
void TestRotulos::letraNitida()
{
    QFETCH(QString, ventana);
    QFETCH(QString, control);
    QFETCH(QColor, letra);
    prueba::iniciar<frmTabla>();
    Ventana *v = Ventana::Buscar(ventana);
    QWidget *w = v->findChild<QWidget *>(control);
    QVERIFY(w);
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    const QRect zona = medir(w).texto.translated(w->mapTo(v, QPoint()));
    const QImage vista = v->grab(zona).toImage();
    const QRgb fondo = vista.pixel(0, 0);
    int enLetra = 0;
    for (int y = 0; y < vista.height(); ++y)
        for (int x = 0; x < vista.width(); ++x) {
            const QRgb p = vista.pixel(x, y);
            QVERIFY2(p == fondo || p == letra.rgb(),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(QColor(p).name()).arg(x).arg(y)));
            enLetra += p == letra.rgb();
        }
    QVERIFY(enLetra > 0);
}

void TestRotulos::tinta_data()
{
    marcosLibres_data();
}

// Every caption's ink, found by rendering its control alone: inside its
// window's frame, its own box, its container and its label-button frame,
// clear of every other caption's, on every window, with every graph and
// every element on every card.
void TestRotulos::tinta()
{
    QFETCH(QString, archivo);
    if (!archivo.isEmpty())
        copiarIncluido(archivo);
    prueba::iniciar<frmTabla>();
    if (!archivo.isEmpty())
        cargarIdioma(archivo);
    QStringList malos;
    for (int propiedad = 0; propiedad < 4; ++propiedad) {
        if (propiedad == 0)
            elegirPropiedad(0);
        else
            QTest::keyClick(
                Ventana::Buscar(QStringLiteral("frmGraficas"))->findChild<QComboBox *>(QStringLiteral("cboLista")),
                Qt::Key_Down);
        malos << faltasDeTinta(entintados(Ventana::Buscar(QStringLiteral("frmGraficas"))));
    }
    for (const Ventana *v : Ventana::Cargadas())
        if (v->objectName() != QLatin1String("frmGraficas"))
            malos << faltasDeTinta(entintados(v));
    malos << tintaEnTarjetas();
    informar(malos);
}

// The cards' ink for every element, against the captions around them.
QStringList TestRotulos::tintaEnTarjetas()
{
    QStringList malos;
    auto *principal = static_cast<frmTabla *>(Ventana::Buscar(QStringLiteral("frmTabla")));
    auto *tabla = static_cast<frmTabla2 *>(Ventana::Buscar(QStringLiteral("frmTabla2")));
    auto *hoja = Ventana::Buscar(QStringLiteral("frmImprimir"));
    tabla->show();
    if (!QTest::qWaitForWindowExposed(tabla))
        return {QStringLiteral("table window not shown")};
    const auto fuera = [](const Ventana *v, const QWidget *tarjeta) {
        QList<Entintado> otros;
        for (const Entintado &e : entintados(v))
            if (!tarjeta->isAncestorOf(e.control))
                otros << e;
        return otros;
    };
    const QWidget *tarjetaPrincipal = principal->findChild<QWidget *>(QStringLiteral("picTodo"));
    const QWidget *tarjetaTabla = tabla->findChild<QWidget *>(QStringLiteral("picTodo"));
    const QList<Entintado> alrededorPrincipal = fuera(principal, tarjetaPrincipal);
    const QList<Entintado> alrededorTabla = fuera(tabla, tarjetaTabla);
    QComboBox *selector = principal->Selector();
    auto *imprimir = principal->findChild<Etiqueta *>(QStringLiteral("lblImprimir"));
    for (int i = 0; i < selector->count(); ++i) {
        if (i > 0)
            QTest::keyClick(selector, Qt::Key_Down);
        malos << faltasDeTinta(entintados(tarjetaPrincipal), alrededorPrincipal);
        QTest::mouseClick(imprimir, Qt::LeftButton);
        malos << faltasDeTinta(entintados(hoja));
    }
    for (const EntradaCatalogo &e : Catalogo()) {
        QTest::mouseMove(tabla->windowHandle(), tabla->lbl(e.numero)->geometry().center());
        malos << faltasDeTinta(entintados(tarjetaTabla), alrededorTabla);
    }
    return malos;
}

void TestRotulos::grupos_data()
{
    marcosLibres_data();
}

// Captions of one role share one face and one size, whatever the language:
// the groups as a user sees them, each window's own; a card's name is the
// same for every element.
void TestRotulos::grupos()
{
    QFETCH(QString, archivo);
    if (!archivo.isEmpty())
        copiarIncluido(archivo);
    prueba::iniciar<frmTabla>();
    if (!archivo.isEmpty())
        cargarIdioma(archivo);
    struct GrupoEsperado
    {
        const char *ventana;
        const char *nombre;
        QStringList controles; // by name; every control of an array
    };
    const auto lista = [](const char *nombres) { return QString::fromUtf8(nombres).split(QLatin1Char(' ')); };
    const GrupoEsperado esperados[] = {
        {"frmTabla", "card captions",
         lista("lblNAt lblPEbu lblPFus lblDensidad lblSimbolo lblNom lblPesAt lblValencia lblEstructura")},
        {"frmTabla", "state legend", lista("lblGaseoso lblSolido lblLiquido lblSintetico")},
        {"frmTabla", "notes", lista("lblInfo1 lblInfo2 lblInfo3 lblInfo4 lblInfo5")},
        {"frmTabla", "order options", lista("optNum optCol optNom")},
        {"frmTabla", "label-buttons", lista("lblVerTabla lblImprimir lblGraficas lblSeleccionarIdioma")},
        {"frmTabla", "links", lista("lblIrAWeb lblCorreo")},
        {"frmTabla2", "cells", lista("lbl")},
        {"frmTabla2", "group headers", lista("lblGrupo")},
        {"frmTabla2", "card captions",
         lista("lblNAt lblPEbu lblPFus lblDensidad lblSimbolo lblNom lblPesAt lblValencia lblEstructura")},
        {"frmTabla2", "rows", lista("lblLantánidos lblActínidos")},
        {"frmTabla2", "legends",
         lista("lblLetrasNegro lblLetrasNegro2 lblLetrasAzul lblLetrasAzul2 lblLetrasVerde lblLetrasVerde2 "
               "lblLetrasRojo lblLetrasRojo2 lblFondoVerde lblFondoVerde2 lblFondoRojo lblFondoRojo2 "
               "lblFondoAmarillo lblFondoAmarillo2 lblFondoAzul lblFondoAzul2")},
        {"frmTabla2", "frames", lista("fraLetras fraFondo fraVer")},
        {"frmTabla2", "filters", lista("optTodos optSólidos optLíquidos optGases optSintéticos optVacío")},
        {"frmTabla2", "label-buttons", lista("lblImprimirTabla lblImprimir")},
        {"frmImprimir", "card captions",
         lista("lblNombre2 lblSim2 lblNum2 lblEstado2 lblPropiedades2 lblPeso2 lblEbu2 lblFus2 lblDen2 lblVale2 "
               "lblElec2")},
        {"frmImprimir", "margins", lista("lblSup lblIzq")},
        {"frmGraficas", "order options", lista("optNum optCol")},
        {"frmGraficas", "frames", lista("fraOrdenar fraValoresAbsolutos")},
        {"frmGraficas", "minimum and maximum", lista("lblValorMin lblValorMax")},
        {"frmSeleccionarIdioma", "header lines",
         lista("lblInfoQueIdioma lblInfoQuien lblInfoCuando lblInfoComentarios")},
        {"frmSeleccionarIdioma", "header", lista("lblQueIdioma lblQuien lblCuando lblComentarios")},
        {"frmSeleccionarIdioma", "label-buttons", lista("lblCargarIdioma lblColaborar")},
    };
    const auto cara = [](const QWidget *w) {
        const QFont f = w->font();
        return QStringLiteral("%1 %2 px%3").arg(QFontInfo(f).family()).arg(f.pixelSize()).arg(f.bold() ? " bold" : "");
    };
    QStringList malos;
    const auto comprobar = [&](const QString &grupo, const QList<const QWidget *> &miembros) {
        QMap<QString, QStringList> caras;
        for (const QWidget *w : miembros)
            caras[cara(w)] << (w->objectName() + QLatin1Char(' ') + Caption(w).left(20));
        if (caras.size() > 1) {
            QStringList partes;
            for (auto c = caras.cbegin(); c != caras.cend(); ++c)
                partes << c.key() + QStringLiteral(": ") + c.value().join(QStringLiteral(", "));
            malos << grupo + QStringLiteral(" in ") + partes.join(QStringLiteral("; "));
        } else if (!caras.isEmpty()) {
            qDebug().noquote() << nombreDeIdioma(archivo) + QStringLiteral(" | ") + grupo + QStringLiteral(" | ") +
                                      caras.firstKey();
        }
    };
    for (const GrupoEsperado &g : esperados) {
        const Ventana *v = Ventana::Buscar(QLatin1String(g.ventana));
        QList<const QWidget *> miembros;
        for (const QString &nombre : g.controles)
            for (const QWidget *w : v->findChildren<QWidget *>(nombre))
                miembros << w;
        QVERIFY2(miembros.size() >= g.controles.size(), g.nombre);
        comprobar(QLatin1String(g.ventana) + QLatin1Char('/') + QLatin1String(g.nombre), miembros);
    }
    // The names on the cards, every element shown.
    auto *principal = static_cast<frmTabla *>(Ventana::Buscar(QStringLiteral("frmTabla")));
    auto *tabla = static_cast<frmTabla2 *>(Ventana::Buscar(QStringLiteral("frmTabla2")));
    const Ventana *hoja = Ventana::Buscar(QStringLiteral("frmImprimir"));
    tabla->show();
    QVERIFY(QTest::qWaitForWindowExposed(tabla));
    QComboBox *selector = principal->Selector();
    auto *imprimir = principal->findChild<Etiqueta *>(QStringLiteral("lblImprimir"));
    QStringList carasPrincipal, carasTabla, carasHoja;
    for (int i = 0; i < selector->count(); ++i) {
        if (i > 0)
            QTest::keyClick(selector, Qt::Key_Down);
        carasPrincipal << cara(principal->Tarjeta()->lblNombre);
        QTest::mouseClick(imprimir, Qt::LeftButton);
        carasHoja << cara(hoja->Tarjeta()->lblNombre);
    }
    for (const EntradaCatalogo &e : Catalogo()) {
        QTest::mouseMove(tabla->windowHandle(), tabla->lbl(e.numero)->geometry().center());
        carasTabla << cara(tabla->Tarjeta()->lblNombre);
    }
    for (const auto &[ventana, caras] : {std::pair{"frmTabla", carasPrincipal}, std::pair{"frmTabla2", carasTabla},
                                         std::pair{"frmImprimir", carasHoja}}) {
        QStringList distintas = caras;
        distintas.removeDuplicates();
        if (distintas.size() > 1)
            malos << QLatin1String(ventana) + QStringLiteral("/element names in ") +
                         distintas.join(QStringLiteral("; "));
        else
            qDebug().noquote() << nombreDeIdioma(archivo) + QStringLiteral(" | ") + QLatin1String(ventana) +
                                      QStringLiteral("/element names | ") + distintas.value(0);
    }
    informar(malos);
}

// The frames of every label-button show whole: no other control covers the
// top line of either frame (the blinking frames shown).
void TestRotulos::marcosDeBotones()
{
    auto *principal = prueba::iniciar<frmTabla>();
    principal->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    if (!principal->Encendido())
        principal->Timer1_Timer();
    QStringList malos;
    int marcos = 0;
    for (Ventana *v : Ventana::Cargadas()) {
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        const QImage vista = v->grab().toImage();
        for (const Forma *f : v->MarcosQueParpadean()) {
            if (f->objectName().startsWith(QLatin1String("shpCopiar")))
                continue;
            ++marcos;
            // The straight part of the top line, clear of the rounded corners.
            const QPoint esquina = f->mapTo(v, QPoint());
            int tapados = 0;
            for (int x = 8; x < f->width() - 8; ++x)
                tapados += prueba::detalle::distancia(vista.pixel(esquina + QPoint(x, 0)), f->Borde().rgb()) > 96;
            if (tapados > 0)
                malos << QStringLiteral("%1/%2: %3 pixels of its top line covered")
                             .arg(v->objectName(), f->objectName())
                             .arg(tapados);
        }
    }
    QVERIFY(marcos >= 16);
    QVERIFY2(malos.isEmpty(), qPrintable(malos.join(QLatin1Char('\n'))));
}

void TestRotulos::informe_data()
{
    QTest::addColumn<QString>("texto"); // the print button's caption in the file
    QTest::addColumn<int>("letra");     // the font its group takes
    QTest::addColumn<bool>("noCabe");   // not at the design font
    QTest::addColumn<bool>("cortado");  // not even in the font taken
    using L = InformeLetra::Letra;
    QTest::newRow("fits") << "IMPRIMIR" << int(L::Disenada) << false << false;
    QTest::newRow("a size smaller") << "IMPRIMIR HOY" << int(L::Menor) << true << false;
    QTest::newRow("narrow face") << "IMPRIMIR LA HOJA" << int(L::Estrecha) << true << false;
    QTest::newRow("cut") << "IMPRIMIR LA HOJA DE DATOS ENTERA" << int(L::Estrecha) << true << true;
}

// After a file is loaded, the window's report names the caption whose text
// does not fit and the font its group took; the other label-buttons share
// that font but are not named.
void TestRotulos::informe()
{
    QFETCH(QString, texto);
    QFETCH(int, letra);
    QFETCH(bool, noCabe);
    QFETCH(bool, cortado);
    escribir(QStringLiteral("ZXLargo.lng"), cabecera("Largo", "[STRINGS]\r\n22=" + texto.toUtf8() + "\r\n"));
    auto *principal = prueba::iniciar<frmTabla>();
    cargarIdioma(QStringLiteral("ZXLargo.lng"));
    QMap<QString, InformeLetra> porNombre;
    for (const InformeLetra &i : InformeLetras(principal))
        porNombre.insert(i.control->objectName(), i);
    const InformeLetra imprimir = porNombre.value(QStringLiteral("lblImprimir"));
    const InformeLetra graficas = porNombre.value(QStringLiteral("lblGraficas"));
    QCOMPARE(imprimir.grupo, Grupo::Botones);
    QCOMPARE(int(imprimir.letra), letra);
    QCOMPARE(int(graficas.letra), letra);
    QCOMPARE(imprimir.noCaben, noCabe ? QStringList{texto} : QStringList());
    QCOMPARE(imprimir.cortados, cortado ? QStringList{texto} : QStringList());
    QCOMPARE(graficas.noCaben, QStringList());
}

QTEST_MAIN(TestRotulos)
#include "tst_rotulos.moc"
