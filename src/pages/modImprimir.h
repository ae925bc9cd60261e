#pragma once

#include "Superficie.h"

#include <QImage>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>

// The printed pages, each one routine that draws on any surface in page
// units: the data sheet of one element and the graph page. They set the page
// model, the font and what their page needs, and draw; they do not end the
// document (the print job does, see EjecutarImpresion) and read no window:
// the callers hand them what the windows show. Errors are thrown as
// ErrorImpresion before anything is drawn where they can be found first.

// A margin of the print window in centimetres as typed, to the nearest whole
// centimetre (halves to the even one), as millimetres. The decimal separator
// is a comma or a point in any locale ("2,5" and "2.5"); a text with both, or
// with either twice ("1.234,5", "1,234.5", "1.2.3"), is not a number, as no
// group separator is taken. Failing that, the locale's own way of writing a
// number (its digits) is read. Throws ErrorImpresion::NoEsNumero() for an
// empty or non-numeric text and ErrorImpresion::Desbordamiento() when the
// millimetres, or their sum with the largest offset of the sheet along that
// margin, leave the 16-bit range.
enum class Margen { Superior, Lateral };
std::int16_t MargenEnMilimetros(const QString &texto, Margen margen, const QLocale &idioma = QLocale());

// Whether the sheet, at margins in millimetres, lies within a printable area
// in millimetres (to a hundredth of a millimetre).
bool HojaCabe(int arriba, int izquierda, QSizeF area);

// Text numbers of the state (from the colour value of a record: 0, 255,
// 65280 or 16711680) and of the kind (from the colour value of a table cell's
// background); 0 when the value names none.
int TextoDeEstado(ValorColor estado);
int TextoDeTipo(ValorColor tipo);
// The text number of an element's kind: that of its cell's background on the
// table window; 0 for a number without a cell.
int TextoDeTipoDeElemento(int numero);

// The density caption of a card ("0,071", a carriage return, " g/cm^3") on
// one line: the part before the first carriage return and the rest.
QString DensidadEnUnaLinea(const QString &densidad);

// The data sheet as the print window shows it: margins as typed and the
// captions of its value labels.
struct HojaDatos
{
    QString margenSuperior = QStringLiteral("2");
    QString margenLateral = QStringLiteral("2");
    QString nombre, simbolo, numero, valencia, peso, densidad, estructura, propiedades, ebullicion, fusion, estado;
    ValorColor resaltado = ValorRgb(0, 0, 128); // the system highlight colour
};

// The size of the sheet on paper, mm.
constexpr int AnchoHoja = 160;
constexpr int AltoHoja = 90;

// The sheet of an element as the print window shows it once the element has
// been put on it: its card, its state and kind, the density on one line; the
// margins and the highlight colour as a sheet starts.
HojaDatos HojaDeElemento(std::uint8_t numero);

// The 16 x 9 cm sheet at the margins, on a portrait page in millimetres.
// Throws ErrorImpresion::FueraDelPapel(), drawing nothing, when the margins
// put any part of the sheet beyond the surface's printable area.
void ImprimirDatos(Superficie &superficie, const HojaDatos &hoja);

// The graph page as the graph window shows it.
struct PaginaGrafica
{
    QString titulo;                // the property, as the selector names it
    QImage grafica;                // the graph picture, printed at its own size
    bool porNumero = true;         // elements ordered by atomic number (else by group)
    std::array<QString, 6> escala; // scale labels, index 0 the lowest
    QString unidad;                // with its leading blank
    QString minimo, maximo;        // captions of the extremes
};

// Width of the graph picture on paper and the step between scale labels, mm.
constexpr double AnchoGraficaImpresa = 114.618;
constexpr double PasoEscalaImpresa = 13.42303786;

// The graph at (55, 40) mm with its title, order line, scale and extremes.
void ImprimirGrafica(Superficie &superficie, const PaginaGrafica &pagina);

// The graph page of a property (an index of the graph window's property
// list) in an order (PorNumero or PorGrupo) as the graph window shows it once
// the user has chosen both: computed and drawn by the graph computation on a
// picture of the graph window's size. It leaves the graph state as that
// window's redraw does.
PaginaGrafica PaginaDeGrafica(int propiedad, int criterio);
