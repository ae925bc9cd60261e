#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <utility>

class QPainter;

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
    // Paints the shape with p at p's origin, stroking its outline anew; the
    // control itself shows the same pixels from a picture it keeps.
    void PintarForma(QPainter &p) const;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    // All that painting a shape reads.
    struct Trazo
    {
        QSize tamano;
        Tipo tipo;
        QColor borde;
        QColor relleno;
        int ancho;
        Qt::PenStyle estilo;
        bool operator==(const Trazo &) const = default;
    };
    // What a kept picture holds: the shapes it draws, bottom to top, each
    // where it lies from this one's corner (this one last); the boxes of the
    // shapes above, which draw this one's part under them; and its scale.
    struct Contenido
    {
        QList<std::pair<Trazo, QPoint>> formas;
        QList<QRect> tapadas;
        qreal escala = 0;
        bool operator==(const Contenido &) const = default;
    };
    Trazo trazo() const;
    bool pinta() const { return m_visible && !isHidden(); }
    // Smoothed outlines with a solid line are drawn from a kept picture.
    bool conImagen() const { return m_tipo != Tipo::Rectangulo && m_estilo == Qt::SolidLine; }
    Contenido contenido(qreal escala) const;
    void hacerImagen(const Contenido &c);
    static void dibujar(QPainter &p, const Trazo &t);

    // The picture last drawn, at the scale of the device it went to:
    // stroking an antialiased outline costs far more than copying it, and
    // the blinking frames are painted at every tick.
    QPixmap m_imagen;
    QPoint m_esquina; // where the picture's top left corner lies
    Contenido m_contenido;
    QRect m_twips;
    Tipo m_tipo;
    QColor m_borde;
    QColor m_relleno;
    int m_anchoBorde;
    Qt::PenStyle m_estilo = Qt::SolidLine;
    bool m_visible = true;
};

// The four sides of a border ancho pixels wide inside caja, as rectangles of
// whole pixels to fill. Filled, each edge falls on the nearest device pixel
// where a pixel has more than one (as the edges of any filled rectangle do):
// every side is as wide all along, and nothing of what lies inside shows
// beyond it. Stroked with a pen, a border would straddle device pixels there.
std::array<QRect, 4> LadosDelBorde(const QRect &caja, int ancho = 1);
