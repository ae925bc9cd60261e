#pragma once

#include "MemoriaPintado.h"

#include <QWidget>

// A shape drawn on its container: rectangle, rounded rectangle, oval or
// circle, as an outline or filled. Like any drawn shape it takes no mouse
// input: presses fall through to what lies beneath.
class Forma final : public QWidget
{
    Q_OBJECT

public:
    enum class Tipo { Rectangulo, RectanguloRedondeado, Ovalo, Circulo };

    Forma(QWidget *padre, const QString &nombre, const QRect &twips, Tipo tipo, const QColor &borde,
          int anchoBorde = 1);
    ~Forma() override;

    void PonerRelleno(const QColor &relleno); // invalid: transparent inside
    void PonerBorde(const QColor &borde);
    void PonerEstiloBorde(Qt::PenStyle estilo);
    QColor Borde() const { return m_borde; }
    // Where it was placed, in twips, as the layout gives it.
    QRect RectanguloTwips() const { return m_twips; }
    // The shape's Visible. A hidden shape stays in its place among the
    // window's controls and paints nothing: the blinking frames show or hide
    // at every tick of the blink timer, and showing or hiding a control costs
    // far more than repainting its box. (hide() takes a shape out of the
    // window's controls, as the lock frame of the table is.)
    void PonerVisible(bool visible);
    bool Visible() const { return m_visible; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void dibujar();

    MemoriaPintado m_memoria;
    QRect m_twips;
    Tipo m_tipo;
    QColor m_borde;
    QColor m_relleno;
    int m_anchoBorde;
    Qt::PenStyle m_estilo = Qt::SolidLine;
    bool m_visible = true;
};
