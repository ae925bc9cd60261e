#include "Teclado.h"

#include "Control.h"
#include "Pulsador.h"

#include <QKeySequence>
#include <QRadioButton>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace {

// Every option of a frame stands in the chain, side by side, though only the
// chosen one takes Tab: Tab skips the others, and stops at whichever is chosen
// later.
bool tomaTab(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) || EsCeldaElemento(w) || qobject_cast<const QRadioButton *>(w);
}

bool contieneParadas(const QWidget *w)
{
    const QList<QWidget *> dentro = w->findChildren<QWidget *>();
    return std::any_of(dentro.begin(), dentro.end(), [](const QWidget *h) { return !h->isWindow() && tomaTab(h); });
}

// What lies directly inside padre and takes part (controls Tab stops at, and
// frames holding some), in reading order: by lines, top to bottom, a control
// joining a line when its top lies above the middle of the line's first one;
// each line left to right.
QList<QWidget *> enLectura(const QWidget *padre)
{
    QList<QWidget *> partes;
    for (QObject *o : padre->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow() && (tomaTab(w) || contieneParadas(w)))
            partes << w;
    std::stable_sort(partes.begin(), partes.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    QList<QWidget *> orden;
    for (qsizetype i = 0; i < partes.size();) {
        const QRect primera = partes[i]->geometry();
        qsizetype fin = i + 1;
        while (fin < partes.size() && partes[fin]->y() < primera.top() + primera.height() / 2)
            ++fin;
        QList<QWidget *> linea = partes.mid(i, fin - i);
        std::stable_sort(linea.begin(), linea.end(),
                         [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        orden << linea;
        i = fin;
    }
    return orden;
}

void ordenar(const QWidget *padre, QList<QWidget *> &orden)
{
    for (QWidget *w : enLectura(padre)) {
        if (tomaTab(w))
            orden << w;
        else
            ordenar(w, orden);
    }
}

void atajo(QWidget *ventana, const QKeySequence &tecla, QWidget *boton)
{
    if (!boton)
        return;
    auto *a = new QShortcut(tecla, ventana);
    QObject::connect(a, &QShortcut::activated, boton, [boton] {
        if (Pulsador *p = Pulsador::De(boton))
            p->Pulsar();
    });
}

} // namespace

void OrdenarTabulacion(QWidget *ventana)
{
    QList<QWidget *> orden;
    ordenar(ventana, orden);
    // setTabOrder passes over a control that takes no focus: the options not
    // chosen take it while the chain is laid.
    QList<Qt::FocusPolicy> antes;
    for (QWidget *w : orden) {
        antes << w->focusPolicy();
        if (w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::TabFocus);
    }
    for (qsizetype i = 1; i < orden.size(); ++i)
        QWidget::setTabOrder(orden[i - 1], orden[i]);
    for (qsizetype i = 0; i < orden.size(); ++i)
        orden[i]->setFocusPolicy(antes[i]);
}

void PonerTeclas(QWidget *ventana, const TeclasVentana &teclas)
{
    atajo(ventana, QKeySequence(Qt::Key_Escape), teclas.cerrar);
    atajo(ventana, QKeySequence::Copy, teclas.copiar);
    atajo(ventana, QKeySequence::Print, teclas.imprimir);
}
