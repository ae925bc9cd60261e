#pragma once

// What the tests of the clipboard pictures share: where a text written in
// millimetres lands on a picture, its ink, and the same text written alone.

#include "pages/SuperficiePintor.h"
#include "pages/Twips.h"

#include <QImage>
#include <QRect>

#include <algorithm>

namespace prueba {

constexpr double pixelesPorMm = Twips::PixelesPorPulgada / Twips::MilimetrosPorPulgada;

inline int aPixeles(double mm)
{
    return qRound(mm * pixelesPorMm);
}

// A text of a picture: Times New Roman 12 points, its edge or middle at x, its
// vertical middle at y, in millimetres.
struct TextoDeImagen
{
    QString texto;
    bool negrita;
    QString alineacion;
    int x, y;
};

// The rows where such a text lies (a line is about 18 pixels high), across
// the columns from desde to hasta.
inline QRect banda(const TextoDeImagen &t, int desde, int hasta)
{
    return QRect(QPoint(desde, std::max(0, aPixeles(t.y) - 12)), QPoint(hasta, aPixeles(t.y) + 12));
}

// The smallest rectangle holding every pixel of zona that is not white.
inline QRect tinta(const QImage &imagen, const QRect &zona)
{
    QRect r;
    const QRect z = zona & imagen.rect();
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x)
            if ((imagen.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                r |= QRect(x, y, 1, 1);
    return r;
}

// A white picture of that size with nothing but the text, written as the
// pictures write their texts.
inline QImage soloTexto(QSize tamano, const TextoDeImagen &t)
{
    SuperficieImagen lienzo(tamano);
    lienzo.PonerEscala(Unidad::Milimetros);
    lienzo.Fuente = {QStringLiteral("Times New Roman"), 12, t.negrita};
    EscribirAlineado(lienzo, t.texto, static_cast<std::int16_t>(t.x), static_cast<std::int16_t>(t.y), t.alineacion);
    return lienzo.Imagen();
}

// Whether two pictures have the same pixels in zona.
inline bool igualesEn(const QImage &a, const QImage &b, const QRect &zona)
{
    const QRect z = zona & a.rect() & b.rect();
    if (z != zona)
        return false;
    for (int y = z.top(); y <= z.bottom(); ++y)
        for (int x = z.left(); x <= z.right(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

} // namespace prueba
