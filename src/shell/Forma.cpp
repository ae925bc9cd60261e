#include "Forma.h"

#include "Control.h"
#include "Twips.h"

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

// Whether a picture made at the device's scale, drawn at the painter's
// origin, lands pixel for pixel where painting would: a whole scale, the
// same across and down, and an origin on a whole device pixel.
bool enPixelesEnteros(const QTransform &m)
{
    const auto entero = [](qreal v) { return v == std::floor(v); };
    return m.type() <= QTransform::TxScale && m.m11() == m.m22() && m.m11() >= 1 && entero(m.m11()) && entero(m.dx()) &&
           entero(m.dy());
}

} // namespace

void Forma::paintEvent(QPaintEvent *)
{
    if (!m_visible)
        return;
    QPainter p(this);
    const Trazo t = trazo();
    const QTransform dispositivo = p.deviceTransform();
    // A plain rectangle costs less to fill than to copy. Elsewhere than on
    // whole device pixels (a fractional scale, a printer) a copy would not
    // give the pixels that painting gives, nor for a dashed outline, whose
    // dashes depend on the bounds of the device it is stroked on.
    if (t.tipo == Tipo::Rectangulo || t.estilo != Qt::SolidLine || !enPixelesEnteros(dispositivo)) {
        dibujar(p, t);
        return;
    }
    const qreal escala = dispositivo.m11();
    if (m_imagen.isNull() || !(m_trazoImagen == t) || m_imagen.devicePixelRatio() != escala) {
        m_imagen = QPixmap(t.tamano * escala);
        m_imagen.setDevicePixelRatio(escala);
        m_imagen.fill(Qt::transparent);
        QPainter q(&m_imagen);
        dibujar(q, t);
        m_trazoImagen = t;
    }
    p.drawPixmap(0, 0, m_imagen);
}

void Forma::dibujar(QPainter &p, const Trazo &t)
{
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
