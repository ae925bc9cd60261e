#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// The mouse of a control that keeps it (labels, picture boxes): every press,
// move and release on it is taken, so that none reaches the window behind,
// and told as signals with the position in twips; Click is a left-button
// release inside the control. A double click counts as a press, as it does
// for any widget.
class RatonTwips final : public QObject
{
    Q_OBJECT

public:
    explicit RatonTwips(QWidget *control);

signals:
    void MouseDown(Qt::MouseButton boton, Qt::MouseButtons botones, QPoint twips);
    void MouseMove(Qt::MouseButtons botones, QPoint twips);
    void MouseUp(Qt::MouseButton boton, QPoint twips);
    void Click();

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override;

private:
    QWidget *m_control;
};
