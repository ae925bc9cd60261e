#include "Linea.h"

#include "pages/Twips.h"

#include <QPainter>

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
    QPen pluma(m_color, m_ancho, m_estilo);
    pluma.setCapStyle(Qt::FlatCap);
    p.setPen(pluma);
    const QPoint origen = pos();
    p.drawLine(Twips::APixeles(m_desde) - origen, Twips::APixeles(m_hasta) - origen);
}
