#include "Etiqueta.h"

#include "Control.h"
#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

Etiqueta::Etiqueta(QWidget *padre, const QString &nombre, const QRect &twips)
    : QLabel(padre)
{
    setObjectName(nombre);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setOpenExternalLinks(false);
    setMargin(0);
    setIndent(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setGeometry(Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height()));
    PonerFondo(QColor());
    PonerLetra(QColor(0, 0, 0));
}

void Etiqueta::PonerCaption(const QString &caption)
{
    if (caption == m_caption && !caption.isEmpty())
        return;
    m_caption = caption;
    setText(TextoVisible(caption));
    if (m_ajustar)
        ajustarATexto();
}

void Etiqueta::PonerAjustarATexto(bool ajustar)
{
    m_ajustar = ajustar;
    // A label placed without a size takes the size of its design caption.
    if (ajustar && width() == 0)
        adjustSize();
}

void Etiqueta::ajustarATexto()
{
    // The edge the text is aligned to stays where it is: a right-aligned
    // label grows to the left, a centred one both ways.
    const QRect antes = geometry();
    adjustSize();
    QRect despues = geometry();
    if (alignment() & Qt::AlignRight)
        despues.moveRight(antes.right());
    else if (alignment() & Qt::AlignHCenter)
        despues.moveLeft(antes.left() + (antes.width() - despues.width()) / 2);
    setGeometry(despues);
}

void Etiqueta::PonerFondo(const QColor &fondo)
{
    if (fondo == m_fondo && autoFillBackground() == fondo.isValid())
        return;
    m_fondo = fondo;
    if (fondo.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, fondo);
        setPalette(p);
    }
    setAutoFillBackground(fondo.isValid());
}

void Etiqueta::PonerLetra(const QColor &letra)
{
    if (letra == m_letra && m_letra.isValid())
        return;
    m_letra = letra;
    PonerColorLetra(this, letra);
}

void Etiqueta::PonerBorde(bool borde)
{
    m_borde = borde;
    update();
}

void Etiqueta::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    emit MouseDown(e->button(), e->buttons(), Twips::DesdePixeles(e->position().toPoint()));
}

void Etiqueta::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
    emit MouseMove(e->buttons(), Twips::DesdePixeles(e->position().toPoint()));
}

void Etiqueta::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

void Etiqueta::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (m_borde) {
        QPainter p(this);
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
