#pragma once

#include "Lienzo.h"

#include <QRegion>
#include <QWidget>

#include <functional>

class RatonTwips;

// A picture box: a container whose drawing persists (what is drawn on its
// surface stays until drawn over), on its own background colour. Labels,
// shapes and lines inside it are drawn above that surface. It keeps its own
// mouse events.
class CajaImagen final : public QWidget
{
    Q_OBJECT

public:
    CajaImagen(QWidget *padre, const QString &nombre, const QRect &twips, const QColor &fondo);

    // What it keeps drawn (not a printing Superficie).
    Lienzo &Dibujo() { return m_lienzo; }
    // Draws on the kept surface and repaints the part that changed (all of it
    // when zona is empty).
    void Dibujar(const std::function<void(QPainter &)> &dibujo, const QRect &zona = QRect());
    // The same, but the part that changed waits for Mostrar to be repainted.
    void DibujarSinMostrar(const std::function<void(QPainter &)> &dibujo, const QRect &zona = QRect());
    void Mostrar();
    void PonerFondo(const QColor &fondo);
    QColor Fondo() const { return m_lienzo.Fondo(); }

    // Its mouse, in twips.
    RatonTwips *Raton() const { return m_raton; }

signals:
    // A left-button release inside it (the Click of its mouse).
    void Click();

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    RatonTwips *m_raton;
    Lienzo m_lienzo;
    QRegion m_sinMostrar;
};
