#pragma once

#include "pages/Twips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

// The mouse of a control that keeps it (labels, picture boxes): every press,
// move and release on it is taken, so that none reaches the window behind,
// and told by the control's signals MouseDown, MouseMove and MouseUp with the
// position in twips, and Click for a left-button release inside it. A
// double click counts as a press, as it does for any widget.
template <class Control> class RatonTwips final : public QObject
{
public:
    explicit RatonTwips(Control *control)
        : QObject(control)
        , m_control(control)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        if (objeto != m_control)
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            avisar(static_cast<QMouseEvent *>(e));
            return true;
        default:
            return false;
        }
    }

private:
    void avisar(QMouseEvent *e)
    {
        e->accept();
        const QPoint pixeles = e->position().toPoint();
        const QPoint twips = Twips::DesdePixeles(pixeles);
        if (e->type() == QEvent::MouseMove) {
            emit m_control->MouseMove(e->buttons(), twips);
        } else if (e->type() == QEvent::MouseButtonRelease) {
            emit m_control->MouseUp(e->button(), twips);
            if (e->button() == Qt::LeftButton && m_control->rect().contains(pixeles))
                emit m_control->Click();
        } else {
            emit m_control->MouseDown(e->button(), e->buttons(), twips);
        }
    }

    Control *m_control;
};
