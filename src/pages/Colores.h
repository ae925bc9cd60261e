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
constexpr QRgb Negro = Rgb(0x000000);
constexpr QRgb Blanco = Rgb(0xFFFFFF);
constexpr QRgb Amarillo = Rgb(0xFFFF00);
constexpr QRgb Rojo = Rgb(0xFF0000);
constexpr QRgb RojoOscuro = Rgb(0xC00000);
constexpr QRgb Verde = Rgb(0x00C000);
constexpr QRgb VerdeVivo = Rgb(0x00FF00);
constexpr QRgb VerdeOscuro = Rgb(0x008000);
constexpr QRgb VerdeClaro = Rgb(0x80FF80);
constexpr QRgb Azul = Rgb(0x0000FF);
constexpr QRgb AzulClaro = Rgb(0x8080FF);
constexpr QRgb Cian = Rgb(0x00FFFF);
constexpr QRgb CianOscuro = Rgb(0x00C0C0);
constexpr QRgb Magenta = Rgb(0xFF00FF);
constexpr QRgb Purpura = Rgb(0xC000C0);
constexpr QRgb Gris = Rgb(0xC0C0C0);
constexpr QRgb Rosa = Rgb(0xFF80FF);
constexpr QRgb RosaClaro = Rgb(0xFFC0FF);
} // namespace Colores
