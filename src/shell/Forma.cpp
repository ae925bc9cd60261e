#include "Forma.h"

#include "Control.h"
#include "pages/Twips.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

Forma::Forma(QWidget *padre, const QString &nombre, const QRect &twips, Tipo tipo, const QColor &borde, int anchoBorde)
    : QWidget(padre)
    , m_twips(twips)
    , m_tipo(tipo)
    , m_borde(borde)
    , m_anchoBorde(anchoBorde)
{
    setObjectName(nombre);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height()));
    AnotarCambioDeControles();
}

Forma::~Forma()
{
    AnotarCambioDeControles();
}

void Forma::PonerRelleno(const QColor &relleno)
{
    m_relleno = relleno;
    update();
}

void Forma::PonerBorde(const QColor &borde)
{
    m_borde = borde;
    update();
}

void Forma::PonerEstiloBorde(Qt::PenStyle estilo)
{
    m_estilo = estilo;
    update();
}

void Forma::PonerVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    update();
}

Forma::Trazo Forma::trazo() const
{
    return {size(), m_tipo, m_borde, m_relleno, m_anchoBorde, m_estilo};
}

void Forma::PintarForma(QPainter &p) const
{
    dibujar(p, trazo());
}

namespace {

// Whether a picture made at the device's scale, drawn at a whole pixel of
// the control, lands pixel for pixel where painting would: a whole scale,
// the same across and down, and an origin on a whole device pixel.
bool enPixelesEnteros(const QTransform &m)
{
    const auto entero = [](qreal v) { return v == std::floor(v); };
    return m.type() <= QTransform::TxScale && m.m11() == m.m22() && m.m11() >= 1 && entero(m.m11()) && entero(m.dx()) &&
           entero(m.dy());
}

} // namespace

// A picture blends into what lies beneath it in one step, where painting
// blends a pixel once each time the stroke passes over it: where it passes
// twice over something other than black, as where the two outlines of a
// blinking frame overlap, the two differ by a level of colour. So where
// shapes next to each other in the window's order overlap, the top one draws
// them all, one over the other, and those beneath leave it their part.
Forma::Contenido Forma::contenido(qreal escala) const
{
    Contenido c;
    c.escala = escala;
    if (const QWidget *padre = parentWidget()) {
        // The shapes drawn from pictures, or hidden, just before and after
        // this one among the container's controls.
        const QObjectList &hermanos = padre->children();
        const auto deLaPila = [&](qsizetype i) {
            const auto *f = i >= 0 && i < hermanos.size() ? qobject_cast<const Forma *>(hermanos[i]) : nullptr;
            return f && (f->conImagen() || !f->pinta()) ? f : nullptr;
        };
        const qsizetype yo = hermanos.indexOf(this);
        qsizetype i = yo;
        while (deLaPila(i - 1))
            --i;
        for (; i < yo; ++i)
            if (const Forma *f = deLaPila(i); f->pinta() && f->geometry().intersects(geometry()))
                c.formas.append({f->trazo(), f->pos() - pos()});
        for (i = yo + 1; const Forma *f = deLaPila(i); ++i)
            if (f->pinta() && f->geometry().intersects(geometry()))
                c.tapadas.append(f->geometry().translated(-pos()));
    }
    c.formas.append({trazo(), QPoint()});
    return c;
}

// Each shape is drawn whole, within its own box: stroked on a picture whose
// edge cuts it, a smoothed outline comes out slightly otherwise near the cut.
void Forma::hacerImagen(const Contenido &c)
{
    QRect caja;
    for (const auto &[t, donde] : c.formas)
        caja |= QRect(donde, t.tamano);
    m_esquina = caja.topLeft();
    m_imagen = QPixmap(caja.size() * c.escala);
    m_imagen.setDevicePixelRatio(c.escala);
    m_imagen.fill(Qt::transparent);
    QPainter p(&m_imagen);
    p.translate(-m_esquina);
    for (const auto &[t, donde] : c.formas) {
        p.save();
        p.translate(donde);
        p.setClipRect(QRect(QPoint(0, 0), t.tamano)); // as its control clips it
        dibujar(p, t);
        p.restore();
    }
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRect &r : c.tapadas)
        p.fillRect(r, Qt::transparent);
}

void Forma::paintEvent(QPaintEvent *)
{
    if (!m_visible)
        return;
    QPainter p(this);
    const QTransform dispositivo = p.deviceTransform();
    // A plain rectangle costs less to fill than to copy. Elsewhere than on
    // whole device pixels (a fractional scale, a printer) a copy would not
    // give the pixels that painting gives, nor for a dashed outline, whose
    // dashes depend on the bounds of the device it is stroked on.
    if (!conImagen() || !enPixelesEnteros(dispositivo)) {
        dibujar(p, trazo());
        return;
    }
    Contenido c = contenido(dispositivo.m11());
    if (m_imagen.isNull() || !(c == m_contenido)) {
        hacerImagen(c);
        m_contenido = std::move(c);
    }
    p.drawPixmap(m_esquina, m_imagen);
}

void Forma::dibujar(QPainter &p, const Trazo &t)
{
    // A solid rectangle's border is filled side by side: at a scale of 1 the
    // pixels a pen draws, elsewhere no sliver of its inside beyond it.
    if (t.tipo == Tipo::Rectangulo && t.estilo == Qt::SolidLine) {
        const QRect caja(QPoint(0, 0), t.tamano);
        if (t.relleno.isValid())
            p.fillRect(caja, t.relleno);
        for (const QRect &lado : LadosDelBorde(caja, t.ancho))
            p.fillRect(lado, t.borde);
        return;
    }
    // The border lies wholly inside the shape's box, however wide it is.
    const qreal medio = t.ancho / 2.0;
    QRectF caja = QRectF(QPointF(0, 0), QSizeF(t.tamano)).adjusted(medio, medio, -medio, -medio);
    if (t.tipo == Tipo::Circulo) {
        const qreal lado = std::min(caja.width(), caja.height());
        caja = QRectF(caja.center().x() - lado / 2, caja.center().y() - lado / 2, lado, lado);
    }
    p.setRenderHint(QPainter::Antialiasing, t.tipo != Tipo::Rectangulo);
    QPen pluma(t.borde, t.ancho, t.estilo);
    pluma.setJoinStyle(Qt::MiterJoin);
    p.setPen(pluma);
    p.setBrush(t.relleno.isValid() ? QBrush(t.relleno) : QBrush(Qt::NoBrush));
    switch (t.tipo) {
    case Tipo::Rectangulo:
        p.drawRect(caja);
        break;
    case Tipo::RectanguloRedondeado: {
        const qreal radio = std::min(caja.width(), caja.height()) / 4;
        p.drawRoundedRect(caja, radio, radio);
        break;
    }
    case Tipo::Ovalo:
    case Tipo::Circulo:
        p.drawEllipse(caja);
        break;
    }
}

std::array<QRect, 4> LadosDelBorde(const QRect &caja, int ancho)
{
    return {QRect(caja.left(), caja.top(), caja.width(), ancho),
            QRect(caja.left(), caja.bottom() - ancho + 1, caja.width(), ancho),
            QRect(caja.left(), caja.top(), ancho, caja.height()),
            QRect(caja.right() - ancho + 1, caja.top(), ancho, caja.height())};
}
