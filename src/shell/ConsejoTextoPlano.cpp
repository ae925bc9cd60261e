#include "ConsejoTextoPlano.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace {

void mostrar(QWidget *control, QPoint donde)
{
    if (control->toolTip().isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(donde, Qt::convertFromPlainText(control->toolTip(), Qt::WhiteSpaceNormal), control, QRect(),
                           control->toolTipDuration());
}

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
        mostrar(control, ayuda->globalPos());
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

void MostrarConsejo(QWidget *control)
{
    mostrar(control, control->mapToGlobal(QPoint(control->width() / 2, control->height())));
}
