#pragma once

#include <QRgb>

#include <cstdint>

// The design's colours, each named once, as the windows' tables and the
// pages name them; the cells' colours of the periodic table are in
// ColoresCeldas.h.

// A colour written as #RRGGBB.
constexpr QRgb Rgb(unsigned rrggbb)
{
    return 0xFF000000u | rrggbb;
}

// A colour as the drawing routines keep and compare it: red + 256 green +
// 65536 blue, each 0 to 255.
using ValorColor = std::int32_t;
constexpr ValorColor ValorNegro = 0;
constexpr ValorColor ValorRojo = 255;
constexpr ValorColor ValorVerde = 65280;
constexpr ValorColor ValorAzul = 16711680;
constexpr ValorColor ValorBlanco = 16777215;

constexpr ValorColor ValorRgb(int rojo, int verde, int azul)
{
    return rojo + 256 * verde + 65536 * azul;
}

constexpr ValorColor ValorDeRgb(QRgb color)
{
    return ValorRgb(qRed(color), qGreen(color), qBlue(color));
}

namespace Colores {
constexpr QRgb negro = Rgb(0x000000);
constexpr QRgb blanco = Rgb(0xFFFFFF);
constexpr QRgb amarillo = Rgb(0xFFFF00);
constexpr QRgb rojo = Rgb(0xFF0000);
constexpr QRgb rojoOscuro = Rgb(0xC00000);
constexpr QRgb verde = Rgb(0x00C000);
constexpr QRgb verdeVivo = Rgb(0x00FF00);
constexpr QRgb verdeOscuro = Rgb(0x008000);
constexpr QRgb verdeClaro = Rgb(0x80FF80);
constexpr QRgb azul = Rgb(0x0000FF);
constexpr QRgb azulClaro = Rgb(0x8080FF);
constexpr QRgb cian = Rgb(0x00FFFF);
constexpr QRgb cianOscuro = Rgb(0x00C0C0);
constexpr QRgb magenta = Rgb(0xFF00FF);
constexpr QRgb purpura = Rgb(0xC000C0);
constexpr QRgb gris = Rgb(0xC0C0C0);
constexpr QRgb rosa = Rgb(0xFF80FF);
constexpr QRgb rosaClaro = Rgb(0xFFC0FF);
} // namespace Colores
