#pragma once

#include <QColor>
#include <QMargins>
#include <QObject>

class QWidget;

// What makes a control that the mouse clicks a button for the keyboard and
// for screen readers: Tab and Shift+Tab stop at it (a click never gives it
// focus), Space or Return presses it, and while it has the keyboard focus a
// dotted rectangle in its caption's colour shows inside its box. Screen
// readers see it as a push button, a link or a table cell with a Press action.
// A mouse user sees nothing new: the mark shows only in a window where the
// focus has been moved with the keyboard.
class Pulsador final : public QObject
{
    Q_OBJECT

public:
    enum class Papel { Boton, Enlace, Celda };

    // tab: whether Tab stops at it (a control array may keep a single stop,
    // moved by its own keys); margen: how far inside its box the mark runs,
    // in pixels.
    static Pulsador *Hacer(QWidget *control, const QColor &marca, Papel papel = Papel::Boton, bool tab = true,
                           const QMargins &margen = QMargins(2, 2, 2, 2));
    // The control's, nullptr when it has none.
    static Pulsador *De(const QObject *control);

    Papel papel() const { return m_papel; }
    // Presses it as Space, Return or a screen reader's Press action does.
    void Pulsar() { emit Pulsado(); }
    // Shows or hides the mark as the focus and the window's keyboard use say.
    void ActualizarMarca();

signals:
    void Pulsado();

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override;

private:
    Pulsador(QWidget *control, const QColor &marca, Papel papel, const QMargins &margen);

    QWidget *m_control;
    QWidget *m_marca;
    Papel m_papel;
};

// Whether the focus of the control's window has been moved with the keyboard:
// only then does a focused control show its mark.
bool ModoTeclado(const QWidget *control);
void PonerModoTeclado(QWidget *ventana);
