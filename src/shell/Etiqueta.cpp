#include "Etiqueta.h"

#include "Control.h"
#include "Forma.h"
#include "RatonTwips.h"
#include "pages/Twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

Etiqueta::Etiqueta(QWidget *padre, const QString &nombre, const QRect &twips, const QColor &letra,
                   const QColor &fondo)
    : QLabel(padre)
    , m_raton(new RatonTwips(this))
    , m_fondo(fondo)
    , m_letra(letra)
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
    if (m_ajustar)
        ajustarATexto();
    else
        ajustarLetra();
    // A label sized to its text covers what its box covers.
    if (!m_ajustar || geometry() != antes)
        avisarCubiertas();
}

void Etiqueta::PonerAjustarATexto(bool ajustar)
{
    m_ajustar = ajustar;
    if (ajustar)
        m_letraAjustada.Restaurar(this);
    // A label placed without a size takes the size of its design caption
    // from its left edge. A design size fits the design's faces: the label
    // takes its caption's size now, its aligned edge staying.
    if (ajustar && width() == 0)
        adjustSize();
    else if (ajustar)
        ajustarATexto();
    else
        ajustarLetra();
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

void Etiqueta::ajustarLetra()
{
    if (m_ajustar)
        return;
    const QRect sitio = sitioLibre();
    m_letraAjustada.Ajustar(this, text(), sitio.size(), wordWrap());
    colocarEn(sitio);
}

QRect Etiqueta::zonaTexto(const QRect &dentro) const
{
    const int banderas = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QString texto = text();
    if (!m_zona || m_zona->dentro != dentro || m_zona->banderas != banderas || m_zona->texto != texto
        || m_zona->letra != font())
        m_zona = Zona{dentro, banderas, texto, font(), fontMetrics().boundingRect(dentro, banderas, texto)};
    return m_zona->caja;
}

// The box inside the border and the parent, narrowed to the part left of
// or right of any caption that lies over the label (later among its
// siblings) across at least half of the label's first line, a small gap
// apart from it.
QRect Etiqueta::sitioLibre() const
{
    constexpr int hueco = Twips::APixeles(30);
    QRect sitio = rect();
    if (m_borde)
        sitio.adjust(1, 0, -1, 0);
    const QWidget *padre = parentWidget();
    if (!padre)
        return sitio;
    sitio &= padre->rect().translated(-pos());
    int alto = 0;
    const int ancla = alignment() & Qt::AlignRight     ? sitio.right()
                      : alignment() & Qt::AlignHCenter ? sitio.center().x()
                                                       : sitio.left();
    const QObjectList &hermanos = padre->children();
    for (qsizetype i = hermanos.indexOf(this) + 1; i < hermanos.size(); ++i) {
        const auto *e = qobject_cast<const Etiqueta *>(hermanos[i]);
        if (!e || e->isHidden() || e->text().isEmpty() || !e->geometry().intersects(geometry()))
            continue;
        const QRect otro = (e->m_ajustar ? e->rect() : e->zonaTexto(e->contentsRect())).translated(e->pos() - pos());
        if (alto == 0)
            alto = fontMetrics().height();
        const int comun = std::min(otro.bottom(), alto - 1) - std::max(otro.top(), 0) + 1;
        if (2 * comun < alto || otro.right() < sitio.left() || otro.left() > sitio.right())
            continue;
        if (otro.center().x() < ancla)
            sitio.setLeft(otro.right() + 1 + hueco);
        else
            sitio.setRight(otro.left() - 1 - hueco);
    }
    return sitio;
}

// Margins that keep the text inside its room: a centred line as near the
// middle of the label as the room allows.
void Etiqueta::colocarEn(const QRect &sitio)
{
    QMargins m;
    if (sitio.width() >= width() - (m_borde ? 2 : 0) && contentsMargins().isNull())
        return;
    const QRect natural = zonaTexto(rect());
    if (natural.left() < sitio.left() || natural.right() > sitio.right()) {
        m = QMargins(sitio.left(), 0, width() - 1 - sitio.right(), 0);
        if ((alignment() & Qt::AlignHCenter) && !wordWrap()) {
            const int ancho = std::min(natural.width(), sitio.width());
            const int x = std::clamp((width() - ancho) / 2, sitio.left(), sitio.right() + 1 - ancho);
            m = QMargins(x, 0, width() - x - ancho, 0);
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
    if (e->type() == QEvent::FontChange && m_letraAjustada.FuenteCambiada(this))
        ajustarLetra();
}

void Etiqueta::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    ajustarLetra();
}

void Etiqueta::paintEvent(QPaintEvent *e)
{
    if (!m_transparente && m_fondo.isValid()) {
        QPainter p(this);
        p.fillRect(rect(), m_fondo);
    }
    QLabel::paintEvent(e);
    if (m_borde) {
        QPainter p(this);
        for (const QRect &lado : LadosDelBorde(rect()))
            p.fillRect(lado, QColor(0, 0, 0));
    }
}
