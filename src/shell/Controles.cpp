#include "Controles.h"

#include "Control.h"
#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace {

QRect enPixeles(const QRect &twips)
{
    return Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height());
}

// The room a button's caption has beside its mark.
QSize sitioDeTexto(const QAbstractButton *b, QStyle::SubElement contenido)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    return b->style()->subElementRect(contenido, &o, b).size();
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
    ajustarLetra();
}

void Opcion::ajustarLetra()
{
    m_letra.Ajustar(this, TextoVisible(m_caption), sitioDeTexto(this, QStyle::SE_RadioButtonContents), false);
}

void Opcion::changeEvent(QEvent *e)
{
    QRadioButton::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_letra.FuenteCambiada(this))
        ajustarLetra();
}

void Opcion::resizeEvent(QResizeEvent *e)
{
    QRadioButton::resizeEvent(e);
    ajustarLetra();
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
    ajustarLetra();
}

void Casilla::ajustarLetra()
{
    m_letra.Ajustar(this, TextoVisible(m_caption), sitioDeTexto(this, QStyle::SE_CheckBoxContents), false);
}

void Casilla::changeEvent(QEvent *e)
{
    QCheckBox::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_letra.FuenteCambiada(this))
        ajustarLetra();
}

void Casilla::resizeEvent(QResizeEvent *e)
{
    QCheckBox::resizeEvent(e);
    ajustarLetra();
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
    ajustarLetra();
}

QRect Marco::ZonaCaption() const
{
    const int margen = Twips::APixeles(120);
    return {margen, 0, std::max(0, width() - 2 * margen), fontMetrics().height()};
}

void Marco::ajustarLetra()
{
    m_letra.Ajustar(this, TextoVisible(m_caption), ZonaCaption().size(), false);
}

void Marco::changeEvent(QEvent *e)
{
    QGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_letra.FuenteCambiada(this))
        ajustarLetra();
}

void Marco::resizeEvent(QResizeEvent *e)
{
    QGroupBox::resizeEvent(e);
    ajustarLetra();
}

// An etched line whose top runs through the middle of the caption, which
// interrupts it; the contents, from 240 twips down, stay clear of it.
void Marco::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int arriba = fontMetrics().height() / 2;
    qDrawShadeRect(&p, 0, arriba, width(), height() - arriba, palette(), true, 1, 0);
    if (title().isEmpty())
        return;
    const int banderas = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    const QRect texto = fontMetrics().boundingRect(ZonaCaption(), banderas, title());
    p.fillRect(texto.adjusted(-2, 0, 2, 0), palette().window());
    style()->drawItemText(&p, ZonaCaption(), banderas, palette(), isEnabled(), title(), QPalette::WindowText);
}

void Marco::mousePressEvent(QMouseEvent *e)
{
    e->accept();
}

void Marco::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
}
