#pragma once

#include <QString>

#include <array>
#include <functional>

class QFont;
class QPainter;
class QRect;

// The property graph: reads one property of the elements in the order of the
// graph window's element list, finds the extremes, lifts the values when some
// are below zero, turns them into heights in twips and draws scale, grid, axes
// and line on two images. It owns the graph state that the graph window, the
// language layer and the graph printout read; it knows no window or control.

constexpr int PosicionesGrafica = 113; // positions 1 to 113; index 0 is unused

// The property, as the index of the graph window's property list.
enum PropiedadGrafica : int { GraficaDensidad = 0, GraficaPeso = 1, GraficaEbullicion = 2, GraficaFusion = 3 };
// The text numbers of the properties' names, by that index.
constexpr std::array<int, 4> TextosPropiedades{4, 7, 2, 3};

extern std::array<float, PosicionesGrafica + 1> ValoresGrafica; // as read; 0 means no value
extern std::array<float, PosicionesGrafica + 1> AlturasGrafica; // lifted values, then heights in twips
extern float ValorMaximo;                                       // largest value; lifted when HayNegativos
extern float ValorMinimo;                                       // smallest non-zero value, never lifted
extern bool HayNegativos;
extern std::array<QString, 6> EtiquetasEscala; // index 0 at the bottom
extern QString UnidadGrafica;                  // with its leading blank

// Places on the graph picture (6498 x 4065 twips) and the scale picture.
namespace Grafica {
constexpr int AnchoGrafica = 6498;
constexpr int AltoGrafica = 4065;
constexpr int AnchoEscalas = 1095;
constexpr int NivelSuperior = 70;   // height of the maximum
constexpr int NivelInferior = 3875; // height of zero (of the lifted minimum)
constexpr int Recorrido = 3805;     // NivelInferior - NivelSuperior
constexpr int Paso = 57;            // position k stands at x = 57 k
constexpr int PasoRejilla = 761;    // grid lines at 70 + 761 d, d = 0 to 4
constexpr int MargenDerecho = 70;   // grid and axis end this far from the right edge
constexpr int NivelEje = 3868;      // the horizontal axis
constexpr int PasoEtiquetas = 755;  // scale label d has its top at 755 d
} // namespace Grafica

// Lets pending events run; false asks the running operation to stop at once
// (a new redraw has been asked for).
using Pausa = std::function<bool()>;
// Draws on a kept picture: runs the drawing with a painter open on the
// picture's image (at 15 twips per pixel) and shows the part it touched, in
// pixels of the picture (all of it when zona is empty). A picture not yet
// shown may keep the drawing to run it later: it owns what it uses.
using Dibujante = std::function<void(const std::function<void(QPainter &)> &dibujo, const QRect &zona)>;
// The atomic number at position k of the graph window's element list.
using ElementoEnPosicion = std::function<int(int k)>;

// Number texts: a catalogue text ("--" or a decimal comma) as a 32-bit float,
// and a float as written here: general form, at most seven significant digits,
// decimal comma, no trailing zeros.
float NumeroDeTexto(const QString &texto);
QString TextoNumero(float valor);

QString UnidadDe(int propiedad); // " g/cm^3", " u" or " ºC"

// Reads the values of the 113 positions, finds the extremes and lifts; false
// when the pause asked to stop.
bool CalcularValores(int propiedad, const ElementoEnPosicion &elemento, const Pausa &pausa);

// Turns the values into heights and sets the scale labels and the unit.
void CalcularAlturas(int propiedad);

// CalcularAlturas, then clears both pictures and draws the scale labels on
// escalas and grid, axes, line and zero line on grafica; false when the pause
// asked to stop.
bool DibujarGrafica(int propiedad, const Dibujante &grafica, const Dibujante &escalas, const QFont &letra,
                    const Pausa &pausa);

// Whether the segment from position k to k + 1 is drawn.
bool TramoVisible(int k);
// Height of the blue zero line, in twips; only meaningful when HayNegativos.
float NivelCero();

// The positions of the extremes, the later one winning ties.
int PosicionMaximo();
int PosicionMinimo();

// The captions of the extremes frame and its two labels, from texts 132 to 134
// and the names of the list items (nombreEn(k) names position k).
struct TextosExtremos
{
    QString marco, minimo, maximo;
};
TextosExtremos ComponerExtremos(const std::function<QString(int k)> &nombreEn);

// The position under x twips of the graph picture, halves to the even one;
// 0 or 114 lie outside the graph.
int PosicionEnGrafica(double x);
// The hover text of position k with the name of its list item, empty outside 1..113.
QString TextoInformacion(int k, const QString &nombre);

// Back to the state of a program that has drawn nothing yet.
void ReiniciarGrafica();
