#pragma once

#include <QColor>
#include <QImage>

class QPainter;
class QRect;
class QSize;

// The persistent drawing surface of a window or picture box: one image that
// keeps what is drawn on it, reallocated only when its owner changes size.
class Lienzo final
{
public:
    explicit Lienzo(const QColor &fondo = QColor(0, 0, 0));

    void Redimensionar(const QSize &tamano); // keeps what it can of the drawing
    void Limpiar();                          // back to the background colour
    void PonerFondo(const QColor &fondo);
    QColor Fondo() const { return m_fondo; }

    QImage &Imagen() { return m_imagen; }
    const QImage &Imagen() const { return m_imagen; }

    void PintarEn(QPainter &p, const QRect &zona) const;

private:
    QColor m_fondo;
    QImage m_imagen;
};
