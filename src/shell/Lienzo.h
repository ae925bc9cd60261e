#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRegion>
#include <QSize>

#include <functional>

class QPainter;
class QRect;
class QWidget;

// The persistent drawing surface of a window or picture box: one image that
// keeps what is drawn on it, reallocated only when its owner changes size.
// The image is made when something first needs it: until then a surface
// that has not been drawn on paints its background colour, and a surface
// that keeps its drawings (a window's) holds them, to be drawn in the same
// order on the image once it is made. Such drawings must keep what they use
// (capture by value). Past a few hundred kept drawings the image is made.
// While there are only a few and no image, they are painted straight onto
// the owner at each repaint: such drawings set the pen and font they use.
class Lienzo final
{
public:
    explicit Lienzo(const QColor &fondo = QColor(0, 0, 0), bool guardarDibujos = false);

    // A surface that keeps its drawings holds them until its image is needed.
    void PonerGuardarDibujos(bool guardar) { m_guardarDibujos = guardar; }
    void Redimensionar(const QSize &tamano); // keeps what it can of the drawing
    void Limpiar();                          // back to the background colour
    void PonerFondo(const QColor &fondo);
    QColor Fondo() const { return m_fondo; }

    // Whether the image has been made (a window's few drawings need none).
    bool ImagenHecha() const { return !m_imagen.isNull(); }
    QImage &Imagen();
    const QImage &Imagen() const;

    // Paints what is kept in its owner's repaint, the rectangles of zona
    // alone: the bounding rectangle of a few small scattered ones can cover
    // most of the window.
    void PintarEn(QPainter &p, const QRegion &zona) const;
    // Adds a drawing to what is kept: draws on the kept image, or keeps the
    // drawing while there is none yet; zona is where it paints (anywhere
    // when empty).
    void Dibujar(const std::function<void(QPainter &)> &dibujo, const QRegion &zona);
    // The same, and has its owner repaint the part that changed (all of it
    // when zona is empty).
    void Dibujar(QWidget *dueno, const std::function<void(QPainter &)> &dibujo, const QRegion &zona);

private:
    void hacerImagen() const;

    QColor m_fondo;
    QSize m_tamano;
    bool m_guardarDibujos;
    mutable QImage m_imagen; // null until needed
    struct Guardado
    {
        std::function<void(QPainter &)> dibujo;
        QRegion zona; // where it paints; empty: anywhere
    };
    mutable QList<Guardado> m_pendientes;
};
