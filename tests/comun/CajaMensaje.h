#pragma once

// The modal message box a press brings up, read and answered with OK as a
// user would, once it is shown.

#include <QAbstractButton>
#include <QApplication>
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
