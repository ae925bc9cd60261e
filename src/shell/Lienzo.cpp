#include "Lienzo.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRegion>
#include <QWidget>

Lienzo::Lienzo(const QColor &fondo, bool guardarDibujos)
    : m_fondo(fondo)
    , m_guardarDibujos(guardarDibujos)
{}

void Lienzo::hacerImagen() const
{
    if (!m_imagen.isNull() || m_tamano.isEmpty())
        return;
    m_imagen = QImage(m_tamano, QImage::Format_RGB32);
    m_imagen.fill(m_fondo);
    if (m_pendientes.isEmpty())
        return;
    QPainter p(&m_imagen);
    for (const Guardado &g : std::as_const(m_pendientes)) {
        p.save();
        g.dibujo(p);
        p.restore();
    }
    m_pendientes.clear();
}

void Lienzo::Redimensionar(const QSize &tamano)
{
    if (tamano == m_tamano)
        return;
    if (m_imagen.isNull() && m_pendientes.isEmpty()) {
        m_tamano = tamano;
        return;
    }
    hacerImagen();
    m_tamano = tamano;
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
    m_pendientes.clear();
    if (!m_imagen.isNull())
        m_imagen.fill(m_fondo);
}

void Lienzo::PonerFondo(const QColor &fondo)
{
    m_fondo = fondo;
    Limpiar();
}

QImage &Lienzo::Imagen()
{
    hacerImagen();
    return m_imagen;
}

const QImage &Lienzo::Imagen() const
{
    hacerImagen();
    return m_imagen;
}

void Lienzo::PintarEn(QPainter &p, const QRegion &zona) const
{
    // A few kept drawings (a window's frame and copy picture) are painted
    // straight onto the owner, over its background: an image the size of
    // the window would cost half a megabyte of memory for them.
    constexpr qsizetype pocosDibujos = 16;
    if (m_imagen.isNull() && m_pendientes.size() <= pocosDibujos) {
        const QRect todo(QPoint(0, 0), m_tamano);
        for (const QRect &r : zona)
            p.fillRect(r & todo, m_fondo);
        if (m_pendientes.isEmpty())
            return;
        // Clipped to the surface only when the owner is larger than it.
        const bool recortar = !todo.contains(QRect(0, 0, p.device()->width(), p.device()->height()));
        p.save();
        if (recortar)
            p.setClipRect(todo, Qt::IntersectClip);
        for (const Guardado &g : std::as_const(m_pendientes)) {
            if (!g.zona.isEmpty() && !g.zona.intersects(zona))
                continue;
            // Each drawing starts as a painter opened on an image starts,
            // within the clip above.
            p.save();
            p.setPen(QPen());
            p.setBrush(QBrush());
            p.setFont(QFont());
            g.dibujo(p);
            p.restore();
        }
        p.restore();
        return;
    }
    for (const QRect &r : zona)
        p.drawImage(r, Imagen(), r);
}

void Lienzo::Dibujar(const std::function<void(QPainter &)> &dibujo, const QRegion &zona)
{
    // Redrawn again and again before it is shown, a picture would pile up
    // drawings that its first image paints over.
    constexpr qsizetype maximoGuardados = 512;
    if (m_imagen.isNull() && m_guardarDibujos && !m_tamano.isEmpty() && m_pendientes.size() < maximoGuardados) {
        m_pendientes.append({dibujo, zona});
        return;
    }
    hacerImagen();
    QPainter p(&m_imagen);
    dibujo(p);
}

void Lienzo::Dibujar(QWidget *dueno, const std::function<void(QPainter &)> &dibujo, const QRegion &zona)
{
    Dibujar(dibujo, zona);
    if (zona.isEmpty())
        dueno->update();
    else
        dueno->update(zona);
}
