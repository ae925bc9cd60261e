#include "RatonTwips.h"

#include "pages/Twips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

RatonTwips::RatonTwips(QWidget *control)
    : QObject(control)
    , m_control(control)
{
    control->installEventFilter(this);
}

bool RatonTwips::eventFilter(QObject *objeto, QEvent *e)
{
    const QEvent::Type tipo = e->type();
    if (objeto != m_control || (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick &&
                                tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease))
        return false;
    auto *raton = static_cast<QMouseEvent *>(e);
    raton->accept();
    const QPoint pixeles = raton->position().toPoint();
    const QPoint twips = Twips::DesdePixeles(pixeles);
    if (tipo == QEvent::MouseMove) {
        emit MouseMove(raton->buttons(), twips);
    } else if (tipo == QEvent::MouseButtonRelease) {
        emit MouseUp(raton->button(), twips);
        if (raton->button() == Qt::LeftButton && m_control->rect().contains(pixeles))
            emit Click();
    } else {
        emit MouseDown(raton->button(), raton->buttons(), twips);
    }
    return true;
}
