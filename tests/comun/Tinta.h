#pragma once

// Where a caption's text is inked, found by rendering its control alone (no
// background behind it, no children) and keeping the pixels that its text
// paints: not its own background, not a cell's border, not an option's mark,
// not a frame's lines. Faint edge pixels of smoothed letters (under a quarter
// of the text's weight) do not count.

#include "shell/Controles.h"
#include "shell/Etiqueta.h"

#include <QImage>
#include <QList>
#include <QRegion>
#include <QStyleOptionButton>

namespace prueba {

inline bool esRotulo(const QWidget *w)
{
    return qobject_cast<const Etiqueta *>(w) || qobject_cast<const Opcion *>(w) || qobject_cast<const Casilla *>(w) ||
           qobject_cast<const Marco *>(w);
}

namespace detalle {

inline int distancia(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The part of the control where its text may be, and the colours there that
// are not text.
struct Lectura
{
    QRect zona;
    QList<QRgb> ajenos;
};

inline Lectura lectura(const QWidget *w)
{
    Lectura l{w->rect(), {}};
    if (const auto *e = qobject_cast<const Etiqueta *>(w)) {
        if (!e->Transparente() && e->Fondo().isValid())
            l.ajenos << e->Fondo().rgb();
        if (e->Borde())
            l.zona.adjust(1, 1, -1, -1);
    } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        const bool opcion = qobject_cast<const Opcion *>(b);
        const QRect marca =
            b->style()->subElementRect(opcion ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, b);
        l.zona.setLeft(marca.right() + 1);
        l.ajenos << b->palette().color(QPalette::Window).rgb();
    } else if (const auto *m = qobject_cast<const Marco *>(w)) {
        l.zona.setBottom(m->fontMetrics().height() - 1);
        const QPalette &p = m->palette();
        l.ajenos << p.color(QPalette::Window).rgb() << p.color(QPalette::Dark).rgb() << p.color(QPalette::Light).rgb();
    }
    return l;
}

inline bool esTinta(QRgb p, const QList<QRgb> &ajenos)
{
    if (qAlpha(p) < 64)
        return false;
    for (const QRgb a : ajenos)
        if (distancia(p, a) < 96)
            return false;
    return true;
}

} // namespace detalle

// The text's pixels, in the control's own coordinates.
inline QRegion tinta(const QWidget *w)
{
    QImage imagen(w->size(), QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    const_cast<QWidget *>(w)->render(&imagen, QPoint(), QRegion(), QWidget::RenderFlags());
    const detalle::Lectura l = detalle::lectura(w);
    QList<QRect> tramos;
    const QRect zona = l.zona & imagen.rect();
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        const auto *fila = reinterpret_cast<const QRgb *>(imagen.constScanLine(y));
        for (int x = zona.left(); x <= zona.right(); ++x) {
            if (!detalle::esTinta(fila[x], l.ajenos))
                continue;
            const int inicio = x;
            while (x + 1 <= zona.right() && detalle::esTinta(fila[x + 1], l.ajenos))
                ++x;
            tramos << QRect(inicio, y, x - inicio + 1, 1);
        }
    }
    QRegion r;
    r.setRects(tramos.constData(), static_cast<int>(tramos.size()));
    return r;
}

} // namespace prueba
