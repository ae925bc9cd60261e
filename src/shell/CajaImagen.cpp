#include "CajaImagen.h"

#include "RatonTwips.h"
#include "pages/Twips.h"

#include <QPaintEvent>
#include <QPainter>

CajaImagen::CajaImagen(QWidget *padre, const QString &nombre, const QRect &twips, const QColor &fondo)
    : QWidget(padre)
    , m_raton(new RatonTwips(this))
    , m_lienzo(fondo)
{
    setObjectName(nombre);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height()));
    m_lienzo.Redimensionar(size());
    connect(m_raton, &RatonTwips::Click, this, &CajaImagen::Click);
}

void CajaImagen::Dibujar(const std::function<void(QPainter &)> &dibujo, const QRect &zona)
{
    m_lienzo.Dibujar(this, dibujo, zona);
}

void CajaImagen::DibujarSinMostrar(const std::function<void(QPainter &)> &dibujo, const QRect &zona)
{
    m_lienzo.Dibujar(dibujo, zona);
    m_sinMostrar += zona.isEmpty() ? rect() : zona;
}

void CajaImagen::Mostrar()
{
    update(m_sinMostrar);
    m_sinMostrar = QRegion();
}

void CajaImagen::PonerFondo(const QColor &fondo)
{
    m_lienzo.PonerFondo(fondo);
    update();
}

void CajaImagen::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    m_lienzo.PintarEn(p, e->region());
}

void CajaImagen::resizeEvent(QResizeEvent *)
{
    m_lienzo.Redimensionar(size());
}
