#pragma once

#include <QWidget>

// A straight line between two points of its container (given in twips),
// solid or dotted, some pixels wide. It takes no mouse input.
class Linea final : public QWidget
{
    Q_OBJECT

public:
    Linea(QWidget *padre, const QString &nombre, QPoint desdeTwips, QPoint hastaTwips, const QColor &color,
          int anchoPixeles = 1, Qt::PenStyle estilo = Qt::SolidLine);

    QPoint Desde() const { return m_desde; } // twips
    QPoint Hasta() const { return m_hasta; }
    QColor Color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPoint m_desde;
    QPoint m_hasta;
    QColor m_color;
    int m_ancho;
    Qt::PenStyle m_estilo;
};
