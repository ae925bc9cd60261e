#include "Linea.h"

#include "pages/Twips.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

Linea::Linea(QWidget *padre, const QString &nombre, QPoint desdeTwips, QPoint hastaTwips, const QColor &color,
             int anchoPixeles, Qt::PenStyle estilo)
    : QWidget(padre)
    , m_desde(desdeTwips)
    , m_hasta(hastaTwips)
    , m_color(color)
    , m_ancho(anchoPixeles)
    , m_estilo(estilo)
{
    setObjectName(nombre);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    const QPoint a = Twips::APixeles(desdeTwips);
    const QPoint b = Twips::APixeles(hastaTwips);
    const int margen = (anchoPixeles + 1) / 2;
    setGeometry(QRect(a, b).normalized().adjusted(-margen, -margen, margen + 1, margen + 1));
}

void Linea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPoint origen = pos();
    const QPoint a = Twips::APixeles(m_desde) - origen;
    const QPoint b = Twips::APixeles(m_hasta) - origen;
    // A solid line across or down covers whole pixels: from the first point
    // up to the last, m_ancho of them centred on it. Filled as a band, its
    // edges fall on the nearest device pixels where a pixel has more than
    // one, as those of what it borders do.
    if (m_estilo == Qt::SolidLine && (a.x() == b.x() || a.y() == b.y())) {
        const int desde = qRound((a.x() == b.x() ? a.x() : a.y()) - m_ancho / 2.0);
        if (a.y() == b.y())
            p.fillRect(QRect(std::min(a.x(), b.x()), desde, std::abs(b.x() - a.x()), m_ancho), m_color);
        else
            p.fillRect(QRect(desde, std::min(a.y(), b.y()), m_ancho, std::abs(b.y() - a.y())), m_color);
        return;
    }
    QPen pluma(m_color, m_ancho, m_estilo);
    pluma.setCapStyle(Qt::FlatCap);
    p.setPen(pluma);
    p.drawLine(a, b);
}
