#pragma once

#include <QColor>
#include <QImage>

#include <functional>

class QPainter;
class QRect;
class QSize;
class QWidget;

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
    // Draws on the kept image and has its owner repaint the part that changed
    // (all of it when zona is empty).
    void Dibujar(QWidget *dueno, const std::function<void(QPainter &)> &dibujo, const QRect &zona);

private:
    QColor m_fondo;
    QImage m_imagen;
};
