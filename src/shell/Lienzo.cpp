#include "Lienzo.h"

#include <QPainter>
#include <QRect>
#include <QSize>
#include <QWidget>

Lienzo::Lienzo(const QColor &fondo)
    : m_fondo(fondo)
{
}

void Lienzo::Redimensionar(const QSize &tamano)
{
    if (tamano == m_imagen.size())
        return;
    QImage nueva(tamano, QImage::Format_RGB32);
    nueva.fill(m_fondo);
    if (!m_imagen.isNull()) {
        QPainter p(&nueva);
        p.drawImage(0, 0, m_imagen);
    }
    m_imagen = nueva;
}

void Lienzo::Limpiar()
{
    m_imagen.fill(m_fondo);
}

void Lienzo::PonerFondo(const QColor &fondo)
{
    m_fondo = fondo;
    Limpiar();
}

void Lienzo::PintarEn(QPainter &p, const QRect &zona) const
{
    p.drawImage(zona, m_imagen, zona);
}

void Lienzo::Dibujar(QWidget *dueno, const std::function<void(QPainter &)> &dibujo, const QRect &zona)
{
    {
        QPainter p(&m_imagen);
        dibujo(p);
    }
    if (zona.isEmpty())
        dueno->update();
    else
        dueno->update(zona);
}
