#pragma once

// The modal message box a press brings up, read and answered with OK as a
// user would, once it is shown.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace prueba {

struct CajaMensaje
{
    bool vista = false;
    QString texto;
    QString titulo;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QMessageBox::StandardButtons botones;
    Qt::TextFormat formato = Qt::AutoText;
};

namespace detalle {

struct Vigia
{
    CajaMensaje caja;
    bool activo = true;
};

inline void vigilar(const std::shared_ptr<Vigia> &v)
{
    if (!v->activo)
        return;
    auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!m) {
        QTimer::singleShot(0, [v] { vigilar(v); });
        return;
    }
    v->activo = false;
    v->caja = {true, m->text(), m->windowTitle(), m->icon(), m->standardButtons(), m->textFormat()};
    m->button(QMessageBox::Ok)->click();
}

} // namespace detalle

// Looks every few milliseconds, while whatever handler waits, for the box a
// press brings up: notes when it first shows and what it says, and answers
// it with OK. Until then Mirar, of a subclass, looks at anything else.
class EsperaDeCaja : public QObject
{
public:
    explicit EsperaDeCaja(int milisegundos)
    {
        reloj.start();
        connect(&m_mirar, &QTimer::timeout, this, [this] {
            if (caja >= 0)
                return;
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                caja = reloj.elapsed();
                texto = m->text();
                m->button(QMessageBox::Ok)->click();
                return;
            }
            Mirar();
        });
        m_mirar.start(milisegundos);
    }

    QElapsedTimer reloj;
    qint64 caja = -1; // ms after the start
    QString texto;

protected:
    virtual void Mirar() {}

private:
    QTimer m_mirar;
};

// Runs the press; the box it shows, if any, is read and closed with OK.
inline CajaMensaje ConCaja(const std::function<void()> &pulsar)
{
    const auto v = std::make_shared<detalle::Vigia>();
    QTimer::singleShot(0, [v] { detalle::vigilar(v); });
    pulsar();
    v->activo = false;
    return v->caja;
}

} // namespace prueba
