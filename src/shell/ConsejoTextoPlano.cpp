#include "ConsejoTextoPlano.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace {

class FiltroConsejo final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        auto *control = qobject_cast<QWidget *>(objeto);
        if (e->type() != QEvent::ToolTip || !control)
            return false;
        const auto *ayuda = static_cast<QHelpEvent *>(e);
        if (control->toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(ayuda->globalPos(), Qt::convertFromPlainText(control->toolTip(), Qt::WhiteSpaceNormal),
                               control, QRect(), control->toolTipDuration());
        return true;
    }
};

QObject *filtro()
{
    static auto *f = new FiltroConsejo(QCoreApplication::instance());
    return f;
}

} // namespace

void ConsejoComoTextoPlano(QWidget *control)
{
    // Installing the same filter twice keeps one.
    control->installEventFilter(filtro());
}
