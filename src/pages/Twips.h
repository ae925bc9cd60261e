#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>

// Windows are laid out in twips, converted to pixels here and nowhere else:
// 15 twips make one pixel, as on the usual screen; 1440 make one inch.

namespace Twips {

constexpr int PorPixel = 15;
constexpr double PorPulgada = 1440;
constexpr double MilimetrosPorPulgada = 25.4;
constexpr double PorMilimetro = PorPulgada / MilimetrosPorPulgada; // 56.6929
// The screen's resolution that 15 twips to the pixel give: 96 dots per inch.
constexpr double PixelesPorPulgada = PorPulgada / PorPixel;

constexpr double DesdeMilimetros(double milimetros)
{
    return milimetros * PorMilimetro;
}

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

// A size computed in fractions of a twip (lengths in millimetres), to the
// nearest pixel.
constexpr QSize APixeles(QSizeF twips)
{
    return {qRound(twips.width() / PorPixel), qRound(twips.height() / PorPixel)};
}

constexpr QRect Rect(int izquierda, int arriba, int ancho, int alto)
{
    return {APixeles(izquierda), APixeles(arriba), APixeles(ancho), APixeles(alto)};
}

} // namespace Twips
