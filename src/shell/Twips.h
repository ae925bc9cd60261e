#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// Windows are laid out in twips, converted to pixels here and nowhere else:
// 15 twips make one pixel, as on the usual screen.

namespace Twips {

constexpr int PorPixel = 15;

constexpr int APixeles(int twips)
{
    return (twips >= 0 ? twips + PorPixel / 2 : twips - PorPixel / 2) / PorPixel;
}

constexpr int DesdePixeles(int pixeles)
{
    return pixeles * PorPixel;
}

constexpr QPoint APixeles(QPoint twips)
{
    return {APixeles(twips.x()), APixeles(twips.y())};
}

constexpr QPoint DesdePixeles(QPoint pixeles)
{
    return {DesdePixeles(pixeles.x()), DesdePixeles(pixeles.y())};
}

// A point computed in fractions of a twip (a height on a graph), to the
// nearest pixel.
constexpr QPoint APixeles(QPointF twips)
{
    return {qRound(twips.x() / PorPixel), qRound(twips.y() / PorPixel)};
}

constexpr QRect Rect(int izquierda, int arriba, int ancho, int alto)
{
    return {APixeles(izquierda), APixeles(arriba), APixeles(ancho), APixeles(alto)};
}

} // namespace Twips
