#include "Pulsador.h"

#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

// The dotted rectangle inside a focused control. A focus frame, which screen
// readers are not shown; it lies above everything the control holds, passes
// the mouse through and exists on screen only while it shows.
class MarcaFoco final : public QFocusFrame
{
public:
    MarcaFoco(QWidget *control, const QColor &color, const QMargins &margen)
        : QFocusFrame(control)
        , m_color(color)
        , m_margen(margen)
    {
        setObjectName(QStringLiteral("qt_marca_foco"));
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(m_color, 1, Qt::DotLine));
        p.drawRect(rect().marginsRemoved(m_margen).adjusted(0, 0, -1, -1));
    }

private:
    QColor m_color;
    QMargins m_margen;
};

bool esTeclaDePulsar(const QKeyEvent *k)
{
    const Qt::KeyboardModifiers resto = k->modifiers() & ~Qt::KeypadModifier;
    return resto == Qt::NoModifier && !k->isAutoRepeat() &&
           (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter);
}

} // namespace

Pulsador::Pulsador(QWidget *control, const QColor &marca, Papel papel, const QMargins &margen)
    : QObject(control)
    , m_control(control)
    , m_marca(new MarcaFoco(control, marca, margen))
    , m_papel(papel)
{
    setObjectName(QStringLiteral("Pulsador"));
    control->installEventFilter(this);
}

Pulsador *Pulsador::Hacer(QWidget *control, const QColor &marca, Papel papel, bool tab, const QMargins &margen)
{
    if (Pulsador *hecho = De(control))
        return hecho;
    control->setFocusPolicy(tab ? Qt::TabFocus : Qt::NoFocus);
    return new Pulsador(control, marca, papel, margen);
}

Pulsador *Pulsador::De(const QObject *control)
{
    return control ? control->findChild<Pulsador *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Pulsador::ActualizarMarca()
{
    const bool ver = m_control->hasFocus() && ModoTeclado(m_control);
    if (ver) {
        m_marca->setGeometry(m_control->rect());
        m_marca->raise();
    }
    m_marca->setVisible(ver);
}

bool Pulsador::eventFilter(QObject *objeto, QEvent *e)
{
    if (objeto != m_control)
        return false;
    switch (e->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason razon = static_cast<QFocusEvent *>(e)->reason();
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason || razon == Qt::ShortcutFocusReason)
            PonerModoTeclado(m_control->window());
        ActualizarMarca();
        break;
    }
    case QEvent::FocusOut:
    case QEvent::Resize:
        ActualizarMarca();
        break;
    case QEvent::KeyPress:
        if (esTeclaDePulsar(static_cast<QKeyEvent *>(e))) {
            PonerModoTeclado(m_control->window());
            Pulsar();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

bool ModoTeclado(const QWidget *control)
{
    return control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void PonerModoTeclado(QWidget *ventana)
{
    if (ventana->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    ventana->setAttribute(Qt::WA_KeyboardFocusChange);
    // What has the focus shows its mark now.
    if (QWidget *foco = ventana->focusWidget()) {
        if (Pulsador *p = Pulsador::De(foco))
            p->ActualizarMarca();
        else
            foco->update();
    }
}
