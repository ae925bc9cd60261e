#include "Controles.h"

#include "Control.h"
#include "Twips.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
QRect enPixeles(const QRect &twips)
{
    return Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height());
}
} // namespace

Opcion::Opcion(QWidget *padre, const QString &nombre, const QRect &twips)
    : QRadioButton(padre)
{
    setObjectName(nombre);
    setGeometry(enPixeles(twips));
    setFocusPolicy(Qt::NoFocus);
}

void Opcion::PonerCaption(const QString &caption)
{
    m_caption = caption;
    setText(TextoVisibleBoton(caption));
}

bool Opcion::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

Casilla::Casilla(QWidget *padre, const QString &nombre, const QRect &twips)
    : QCheckBox(padre)
{
    setObjectName(nombre);
    setGeometry(enPixeles(twips));
    setFocusPolicy(Qt::NoFocus);
}

void Casilla::PonerCaption(const QString &caption)
{
    m_caption = caption;
    setText(TextoVisibleBoton(caption));
}

void Casilla::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    // The style draws the tick in the text colour, which is the caption's.
    o.palette.setColor(QPalette::Text, QColor(0, 0, 0));
    p.drawControl(QStyle::CE_CheckBox, o);
}

bool Casilla::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

Marco::Marco(QWidget *padre, const QString &nombre, const QRect &twips)
    : QGroupBox(padre)
{
    setObjectName(nombre);
    setGeometry(enPixeles(twips));
    setFlat(false);
}

void Marco::PonerCaption(const QString &caption)
{
    m_caption = caption;
    setTitle(TextoVisibleBoton(caption));
}

void Marco::mousePressEvent(QMouseEvent *e)
{
    e->accept();
}

void Marco::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
}
