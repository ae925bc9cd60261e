// Captions as the user reads them on every loaded window: no text is cut by
// the room it has or runs into another, in Spanish and in every language that
// ships, for every element a card can show and every graph; frame lines keep off what the
// frames hold; the small sans-serif texts are drawn crisp.

#include "EntornoIdiomas.h"
#include "IdiomasIncluidos.h"

#include "shell/TarjetaElemento.h"
#include "windows/frmTabla2.h"

#include <QAbstractButton>
#include <QStyleOptionButton>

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

bool esRotulo(const QWidget *w)
{
    return qobject_cast<const Etiqueta *>(w) || qobject_cast<const Opcion *>(w) || qobject_cast<const Casilla *>(w) ||
           qobject_cast<const Marco *>(w);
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

private:
    void cargarIdioma(const QString &archivo);
    void elegirPropiedad(int propiedad);
    QStringList cortadosEnTarjetas();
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
    QTest::newRow("header name") << "frmSeleccionarIdioma"
                                 << "lblInfoQuien" << QColor(0, 192, 0);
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

QTEST_MAIN(TestRotulos)
#include "tst_rotulos.moc"
