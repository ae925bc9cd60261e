#include "Etiqueta.h"

#include "Accesible.h"
#include "CajaImagen.h"
#include "Control.h"
#include "Controles.h"
#include "Forma.h"
#include "RatonTwips.h"
#include "Ventana.h"
#include "pages/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// Captions on one line stand two word spaces apart; a caption keeps a
// clear pixel from a box or line ahead of it.
constexpr int huecoTexto = 90;
constexpr int huecoCaja = 30;

// Where captions may be inked inside a container, in its coordinates: a
// clear pixel inside a window's frame (three pixels wide) or inside a
// frame's lines.
QRect interiorDe(const QWidget *contenedor)
{
    if (contenedor->isWindow() && !contenedor->mask().isEmpty())
        return contenedor->mask().boundingRect().adjusted(4, 4, -4, -4);
    if (const auto *marco = qobject_cast<const Marco *>(contenedor))
        return marco->Interior();
    return contenedor->rect();
}

// The colour a container shows behind its captions.
QColor fondoDe(const QWidget *contenedor)
{
    if (const auto *v = qobject_cast<const Ventana *>(contenedor))
        return v->Fondo();
    if (const auto *c = qobject_cast<const CajaImagen *>(contenedor))
        return c->Fondo();
    return contenedor->palette().color(contenedor->backgroundRole());
}

bool conTexto(const QWidget *w)
{
    if (const auto *e = qobject_cast<const Etiqueta *>(w))
        return !e->text().isEmpty();
    return !Caption(w).isEmpty();
}

} // namespace

Etiqueta::Etiqueta(QWidget *padre, const QString &nombre, const QRect &twips, const QColor &letra, const QColor &fondo)
    : QLabel(padre)
    , m_raton(new RatonTwips(this))
    , m_fondo(fondo)
    , m_letra(letra)
    , m_hueco(Twips::APixeles(huecoTexto))
    , m_letraAjustada(
          this, [this] { return medidas(); }, [this] { recolocar(); })
{
    setObjectName(nombre);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setOpenExternalLinks(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setGeometry(Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height()));
    // Both colours in one palette change: each change costs as much as
    // laying out a caption.
    QPalette p = palette();
    PonerColorLetra(p, letra);
    if (fondo.isValid())
        p.setColor(QPalette::Window, fondo);
    setPalette(p);
    connect(m_raton, &RatonTwips::Click, this, &Etiqueta::Click);
}

void Etiqueta::PonerCaption(const QString &caption)
{
    if (caption == m_caption && !caption.isEmpty())
        return;
    m_caption = caption;
    setText(TextoVisible(caption));
    const QRect antes = geometry();
    ajustarLetra();
    // A label sized to its text covers what its box covers.
    if (!m_ajustar || geometry() != antes)
        avisarCubiertas();
    if (m_nombrado)
        m_nombrado->setAccessibleName(TextoDeUnaLinea(text()));
    if (!accessibleName().isEmpty())
        AnunciarCambio(this);
}

void Etiqueta::PonerNombrado(QWidget *control)
{
    m_nombrado = control;
    control->setAccessibleName(TextoDeUnaLinea(text()));
}

void Etiqueta::PonerAjustarATexto(bool ajustar)
{
    m_ajustar = ajustar;
    // A label placed without a size takes the size of its design caption
    // from its left edge. A design size fits the design's faces: the label
    // takes its caption's size now, its aligned edge staying.
    if (ajustar && width() == 0)
        adjustSize();
    ajustarLetra();
}

void Etiqueta::PonerGrupo(Grupo grupo)
{
    m_letraAjustada.PonerGrupo(grupo);
    ajustarLetra();
}

void Etiqueta::PonerHueco(int twips)
{
    m_hueco = Twips::APixeles(twips);
    ajustarLetra();
}

void Etiqueta::PonerMarcos(const QWidget *marco, const QWidget *marco2)
{
    m_marco = marco;
    m_marco2 = marco2;
    ajustarLetra();
}

void Etiqueta::PonerLineaBase(const Etiqueta *guia)
{
    m_guia = guia;
    ajustarLetra();
}

void Etiqueta::PonerTextosPosibles(std::function<QList<Posible>()> posibles)
{
    m_posibles = std::move(posibles);
    m_letraAjustada.Ajustar();
    colocar();
}

// A label that may show several texts has its font fitted to them all when
// they change (ReajustarLetras); any other, whenever its text or room does.
void Etiqueta::ajustarLetra()
{
    if (!m_posibles)
        m_letraAjustada.Ajustar();
    colocar();
}

void Etiqueta::colocar()
{
    if (m_ajustar)
        ajustarATexto();
    else
        colocarEn(sitioLibre());
}

// After its group gave it another font.
void Etiqueta::recolocar()
{
    const QRect antes = geometry();
    colocar();
    if (!m_ajustar || geometry() != antes)
        avisarCubiertas();
    update();
}

void Etiqueta::ajustarATexto()
{
    // The edge the text is aligned to stays where it is: a right-aligned
    // label grows to the left, a centred one both ways.
    const QRect antes = geometry();
    adjustSize();
    QRect despues = geometry();
    if (alignment() & Qt::AlignRight)
        despues.moveRight(antes.right());
    else if (alignment() & Qt::AlignHCenter)
        despues.moveLeft(antes.left() + (antes.width() - despues.width()) / 2);
    setGeometry(despues);
}

QList<Medida> Etiqueta::medidas() const
{
    if (m_posibles) {
        QList<Medida> lista;
        for (const Posible &p : m_posibles())
            lista << Medida{TextoVisible(p.texto), sitioLibre(p.encima).size(), wordWrap()};
        return lista;
    }
    if (m_ajustar)
        return {{text(), sitioATexto().size(), false}};
    return {{text(), sitioLibre().size(), wordWrap()}};
}

// A label paints its own background: a widget that the toolkit fills counts
// as opaque, and the windows whose frames blink would work out again, at
// each blink, the region that a hundred such labels cover.
void Etiqueta::PonerFondo(const QColor &fondo)
{
    m_fondo = fondo;
    if (fondo.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, fondo);
        setPalette(p);
    }
    update();
}

void Etiqueta::PonerTransparente(bool transparente)
{
    m_transparente = transparente;
    update();
}

void Etiqueta::PonerLetra(const QColor &letra)
{
    if (letra == m_letra && m_letra.isValid())
        return;
    m_letra = letra;
    PonerColorLetra(this, letra);
}

void Etiqueta::PonerBorde(bool borde)
{
    m_borde = borde;
    ajustarLetra();
    update();
}

QRect Etiqueta::zonaTexto(const QRect &dentro) const
{
    const int banderas = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QString texto = text();
    if (!m_zona || m_zona->dentro != dentro || m_zona->banderas != banderas || m_zona->texto != texto ||
        m_zona->letra != font())
        m_zona = Zona{dentro, banderas, texto, font(), fontMetrics().boundingRect(dentro, banderas, texto)};
    return m_zona->caja;
}

bool Etiqueta::cajaQueSeVe() const
{
    if (m_borde)
        return true;
    if (m_transparente || !m_fondo.isValid())
        return false;
    return !parentWidget() || fondoDe(parentWidget()) != m_fondo;
}

// Where the label would stand, in its container, showing that text: a label
// sized to its text around the edge it is aligned to, any other where its
// text would be drawn in its box.
QRect Etiqueta::cajaConTexto(const QString &texto) const
{
    const QString visible = TextoVisible(texto);
    if (!m_ajustar) {
        const int banderas = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
        return fontMetrics().boundingRect(contentsRect(), banderas, visible).translated(pos());
    }
    const QSize tamano =
        fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, visible).size();
    QRect r(pos(), tamano);
    if (alignment() & Qt::AlignRight)
        r.moveRight(geometry().right());
    else if (alignment() & Qt::AlignHCenter)
        r.moveLeft(geometry().center().x() - tamano.width() / 2);
    return r;
}

// The frames' common inside, less a clear pixel, in the label's coordinates.
QRect Etiqueta::interiorMarcos() const
{
    QRect r = rect();
    for (const QWidget *m : {m_marco.data(), m_marco2.data()})
        if (m)
            r &= m->geometry().adjusted(2, 2, -2, -2).translated(-pos());
    return r;
}

// The box inside the border, its container and its label-button frames,
// narrowed to the part left of or right of any caption that lies over the
// label (later among its siblings) across at least half of the label's
// first line, or just beside a box that does not show, a gap apart from it. A caption given in supuestos stands as
// it would with that text.
QRect Etiqueta::sitioLibre(const Supuestos &supuestos) const
{
    // The text keeps a clear pixel from the edges of its box where they
    // show: a border, which takes the outer pixel, or a background of its
    // own unlike its container's.
    QRect sitio = rect();
    const Qt::Alignment a = alignment();
    const bool cajaVisible = cajaQueSeVe();
    if (m_borde)
        sitio.adjust(2, 0, -2, 0);
    else if (cajaVisible)
        sitio.adjust(1, 0, -1, 0);
    if (m_marco || m_marco2)
        sitio &= interiorMarcos();
    const QWidget *padre = parentWidget();
    if (!padre)
        return sitio;
    const QRect dentro = interiorDe(padre).translated(-pos());
    sitio.setLeft(std::max(sitio.left(), dentro.left()));
    sitio.setRight(std::min(sitio.right(), dentro.right()));
    int alto = 0;
    const int ancla = a & Qt::AlignRight ? sitio.right() : a & Qt::AlignHCenter ? sitio.center().x() : sitio.left();
    const QObjectList &hermanos = padre->children();
    for (qsizetype i = hermanos.indexOf(this) + 1; i < hermanos.size(); ++i) {
        const auto *e = qobject_cast<const Etiqueta *>(hermanos[i]);
        if (!e || e->isHidden() || !e->geometry().intersects(geometry()))
            continue;
        const auto supuesto = std::find_if(supuestos.cbegin(), supuestos.cend(),
                                           [e](const std::pair<const Etiqueta *, QString> &s) { return s.first == e; });
        QRect otro;
        if (supuesto != supuestos.cend())
            otro = e->cajaConTexto(supuesto->second).translated(-pos());
        else if (!e->text().isEmpty())
            otro = (e->m_ajustar ? e->rect() : e->zonaTexto(e->contentsRect())).translated(e->pos() - pos());
        else
            continue;
        // A box that shows stands apart from captions outside it.
        if (cajaVisible && !otro.intersects(rect()))
            continue;
        if (alto == 0)
            alto = fontMetrics().height();
        const int comun = std::min(otro.bottom(), alto - 1) - std::max(otro.top(), 0) + 1;
        if (2 * comun < alto || otro.right() + m_hueco < sitio.left() || otro.left() - m_hueco > sitio.right())
            continue;
        if (otro.center().x() < ancla)
            sitio.setLeft(otro.right() + 1 + m_hueco);
        else
            sitio.setRight(otro.left() - 1 - m_hueco);
    }
    return sitio;
}

// The line of a label sized to its text, in its own coordinates: from the
// edge its text is aligned to (both ways from the middle of a centred one)
// as far as its container lets captions go or the nearest control that
// lies wholly ahead on its line, a gap away from it.
QRect Etiqueta::sitioATexto() const
{
    const QWidget *padre = parentWidget();
    if (!padre)
        return rect();
    const QRect caja = geometry();
    const QRect dentro = interiorDe(padre);
    int izquierda = dentro.left();
    int derecha = dentro.right();
    const Qt::Alignment a = alignment();
    const int ancla = a & Qt::AlignRight ? caja.right() : a & Qt::AlignHCenter ? caja.center().x() : caja.left();
    for (const QObject *o : padre->children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        if (!w || w == this || w->isHidden() || w->isWindow())
            continue;
        const QRect r = w->geometry();
        const int comun = std::min(r.bottom(), caja.bottom()) - std::max(r.top(), caja.top()) + 1;
        const bool delante = r.left() > ancla || r.right() < ancla;
        if (!delante || 2 * comun < std::min(caja.height(), r.height()))
            continue;
        const auto *e = qobject_cast<const Etiqueta *>(w);
        const bool rotulo = e || TieneCaption(w);
        if (rotulo && !conTexto(w))
            continue;
        const QRect zona = e && !e->m_ajustar ? e->zonaTexto(e->contentsRect()).translated(e->pos()) : r;
        const int hueco = rotulo ? m_hueco : Twips::APixeles(huecoCaja);
        if (r.left() > ancla)
            derecha = std::min(derecha, zona.left() - 1 - hueco);
        else
            izquierda = std::max(izquierda, zona.right() + 1 + hueco);
    }
    int desde = ancla;
    int hasta = ancla;
    if (a & Qt::AlignRight) {
        desde = std::min(izquierda, ancla);
    } else if (a & Qt::AlignHCenter) {
        const int mitad = std::max(0, std::min(ancla - izquierda, derecha - ancla));
        desde = ancla - mitad;
        hasta = ancla + mitad;
    } else {
        hasta = std::max(derecha, ancla);
    }
    return QRect(desde, caja.top(), hasta - desde + 1, caja.height()).translated(-caja.topLeft());
}

// How far down its text starts: on the baseline of its guide, or in the
// middle of its label-button's frames.
int Etiqueta::arriba(const QRect &sitio) const
{
    const QFontMetrics fm = fontMetrics();
    if (m_guia) {
        const int base = m_guia->y() + m_guia->contentsMargins().top() + m_guia->fontMetrics().ascent();
        return std::clamp(base - y() - fm.ascent(), 0, std::max(0, height() - fm.height()));
    }
    if (!m_marco && !m_marco2)
        return 0;
    const int banderas = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const int alto = fm.boundingRect(QRect(0, 0, sitio.width(), 2000), banderas, text()).height();
    const QRect interior = interiorMarcos();
    const int medio = interior.top() + interior.bottom() + 1; // twice the middle
    return std::clamp((medio - alto) / 2, 0, std::max(0, height() - alto));
}

// Margins that keep the text inside its room: a centred line as near the
// middle of the label (of a label-button's frames) as the room allows.
void Etiqueta::colocarEn(const QRect &sitio)
{
    const bool marcos = m_marco || m_marco2;
    QMargins m(0, arriba(sitio), 0, 0);
    if (marcos && (alignment() & Qt::AlignHCenter)) {
        const QRect interior = interiorMarcos();
        const int medio = interior.left() + interior.right(); // twice the middle
        const int mitad = std::max(0, std::min(medio - 2 * sitio.left(), 2 * sitio.right() - medio));
        m.setLeft((medio - mitad + 1) / 2);
        m.setRight(width() - 1 - (medio + mitad) / 2);
    } else {
        const QRect natural = zonaTexto(rect());
        if (natural.left() < sitio.left() || natural.right() > sitio.right()) {
            m.setLeft(sitio.left());
            m.setRight(width() - 1 - sitio.right());
            if ((alignment() & Qt::AlignHCenter) && !wordWrap()) {
                const int ancho = std::min(natural.width(), sitio.width());
                const int x = std::clamp((width() - ancho) / 2, sitio.left(), sitio.right() + 1 - ancho);
                m.setLeft(x);
                m.setRight(width() - x - ancho);
            }
        }
    }
    if (m != contentsMargins())
        setContentsMargins(m);
}

// Labels under this one whose room its text may have changed.
void Etiqueta::avisarCubiertas()
{
    if (!parentWidget())
        return;
    QRect zona;
    for (QObject *o : parentWidget()->children()) {
        if (o == this)
            return;
        auto *e = qobject_cast<Etiqueta *>(o);
        if (!e || e->m_ajustar || !e->geometry().intersects(geometry()))
            continue;
        if (zona.isNull())
            zona = (m_ajustar ? rect() : zonaTexto(contentsRect())).translated(pos());
        if (e->geometry().intersects(zona))
            e->ajustarLetra();
    }
}

void Etiqueta::changeEvent(QEvent *e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_letraAjustada.FuenteCambiada())
        ajustarLetra();
}

void Etiqueta::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    if (!m_ajustar)
        ajustarLetra();
}

// The label draws its plain text itself, as a label that takes no focus
// does: one that takes focus would go through a text document clipped to
// its contents, which cuts what rises above them (the accent of a capital
// on the top line of a label-button).
void Etiqueta::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_transparente && m_fondo.isValid())
        p.fillRect(rect(), m_fondo);
    const QString texto = text();
    if (!texto.isEmpty()) {
        const Qt::LayoutDirection sentido = texto.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int banderas = int(QStyle::visualAlignment(sentido, alignment())) | (wordWrap() ? Qt::TextWordWrap : 0) |
                             (sentido == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(&p, contentsRect(), banderas, palette(), isEnabled(), texto, foregroundRole());
    }
    if (m_borde)
        for (const QRect &lado : LadosDelBorde(rect()))
            p.fillRect(lado, QColor(0, 0, 0));
}
