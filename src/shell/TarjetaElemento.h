#pragma once

#include <span>

class Etiqueta;
class Ventana;
class QWidget;

// The nine labels of an element data card, found once on their window by
// name, so that showing an element writes them without searching.
struct TarjetaElemento
{
    Etiqueta *lblNum = nullptr;
    Etiqueta *lblEbu = nullptr;
    Etiqueta *lblFus = nullptr;
    Etiqueta *lblDen = nullptr;
    Etiqueta *lblSim = nullptr;
    Etiqueta *lblNombre = nullptr;
    Etiqueta *lblPeso = nullptr;
    Etiqueta *lblVale = nullptr;
    Etiqueta *lblElec = nullptr;

    static TarjetaElemento Buscar(const QWidget *ventana);
};

// The card's name takes one font for the names of all elements, each in the
// room it has beside that element's number and symbol where these lie on
// the name's bar, and stands on the number's baseline there.
void PrepararNombre(const TarjetaElemento &tarjeta);

// After a language load: the name of the element the card shows, in the
// current language; a card that shows no element stays empty.
void RenombrarTarjeta(const TarjetaElemento &tarjeta);

// Writes the current element record into the window's card; the print
// window's name keeps its own text colour.
void MostrarElemento(Ventana *ventana);

// A caption of a window and the control it names for screen readers.
struct RotuloDeValor
{
    const char *rotulo;
    const char *valor;
};

// The captions around the card of the main and the table windows, each with
// the value it names.
inline constexpr RotuloDeValor RotulosTarjeta[] = {
    {"lblNAt", "lblNum"},      {"lblPEbu", "lblEbu"},      {"lblPFus", "lblFus"},
    {"lblDensidad", "lblDen"}, {"lblSimbolo", "lblSim"},   {"lblNom", "lblNombre"},
    {"lblPesAt", "lblPeso"},   {"lblValencia", "lblVale"}, {"lblEstructura", "lblElec"},
};

// Has each caption of the window name its control (Etiqueta::PonerNombrado).
void NombrarPorRotulos(const QWidget *ventana, std::span<const RotuloDeValor> rotulos);
