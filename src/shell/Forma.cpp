#include "Forma.h"

#include "Control.h"
#include "pages/Twips.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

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
    m_memoria.Olvidar();
    update();
}

void Forma::PonerBorde(const QColor &borde)
{
    m_borde = borde;
    m_memoria.Olvidar();
    update();
}

void Forma::PonerEstiloBorde(Qt::PenStyle estilo)
{
    m_estilo = estilo;
    m_memoria.Olvidar();
    update();
}

void Forma::PonerVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    update();
}

void Forma::paintEvent(QPaintEvent *e)
{
    if (!m_visible)
        return;
    // Where the window's paint pass sends this shape's painting.
    QPoint desplazamiento;
    QPaintDevice *destino = sharedPainter() ? nullptr : redirected(&desplazamiento);
    m_memoria.Pintar(destino, -desplazamiento, size(), e->region(), [this] { dibujar(); });
}

void Forma::dibujar()
{
    QPainter p(this);
    // The border lies wholly inside the shape's box, however wide it is.
    const qreal medio = m_anchoBorde / 2.0;
    QRectF caja = QRectF(rect()).adjusted(medio, medio, -medio, -medio);
    if (m_tipo == Tipo::Circulo) {
        const qreal lado = std::min(caja.width(), caja.height());
        caja = QRectF(caja.center().x() - lado / 2, caja.center().y() - lado / 2, lado, lado);
    }
    if (m_tipo != Tipo::Rectangulo)
        p.setRenderHint(QPainter::Antialiasing);
    QPen pluma(m_borde, m_anchoBorde, m_estilo);
    pluma.setJoinStyle(Qt::MiterJoin);
    p.setPen(pluma);
    p.setBrush(m_relleno.isValid() ? QBrush(m_relleno) : QBrush(Qt::NoBrush));
    switch (m_tipo) {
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
