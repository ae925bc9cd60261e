#pragma once

#include "Colores.h"
#include "Papel.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRgb>
#include <QSizeF>
#include <QString>

#include <cstdint>

class QImage;
class QPaintDevice;

// A page or a picture to draw on: the printer page, a picture canvas and a
// recording surface for the tests all offer this. All coordinates are in the
// units of the page model that the drawing routine sets first; x grows to the
// right and y downwards from the top-left corner of the printable area (or of
// the picture). Fonts are always in points, whatever the units, and are never
// stretched by non-square units. A surface keeps a current position, a font,
// a text colour, a fill and a line width, as the drawing routines set them;
// a fresh surface writes black text and lines, the thinnest line, no fill.
// Operations that fail (a printer refusing the job) throw ErrorImpresion.

QColor ColorDeValor(ValorColor valor);
ValorColor ValorDeColor(const QColor &color);

// The units of a page model.
enum class Unidad {
    Milimetros,
    Twips,   // 1440 to the inch
    Usuario, // the printable area divided into a given width and height
};

struct FuenteSuperficie
{
    QString nombre = QStringLiteral("MS Sans Serif");
    double puntos = 10;
    bool negrita = false;
    bool cursiva = false;
    bool subrayada = false;

    bool operator==(const FuenteSuperficie &) const = default;
};

class Superficie
{
public:
    virtual ~Superficie();
    Superficie(const Superficie &) = delete;
    Superficie &operator=(const Superficie &) = delete;

    // The page model: orientation first (a printer page starts there), then
    // the units. Nothing is drawn before both are set.
    virtual void PonerOrientacion(Orientacion orientacion);
    void PonerEscala(Unidad unidad, QSizeF usuario = QSizeF());
    Unidad Escala() const { return m_unidad; }

    double CurrentX = 0;
    double CurrentY = 0;
    FuenteSuperficie Fuente;
    ValorColor ColorTexto = ValorNegro;
    bool RellenoSolido = false;
    ValorColor ColorRelleno = ValorNegro;
    int GrosorLinea = 1; // device pixels

    // The drawable area (a printer's printable area, a picture) as the page
    // model's orientation sets it, in millimetres.
    QSizeF AreaMilimetros() const;

    // The extent of a text in the current font, in units.
    double AnchoTexto(const QString &texto) const;
    double AltoTexto(const QString &texto) const;

    // Writes the text with its top-left corner at the current position; then
    // the current position is at the start of the next line.
    void Escribir(const QString &texto);
    // A line from the current position to (x, y), which becomes current.
    void LineaA(double x, double y);
    // A line from (x1, y1) to (x2, y2), which becomes current.
    void Linea(double x1, double y1, double x2, double y2);
    // A box with corners (x1, y1) and (x2, y2): outline in the text colour and
    // line width, inside filled when the fill is solid; (x2, y2) becomes current.
    void Caja(double x1, double y1, double x2, double y2);
    // A picture with its top-left corner at (x, y), at its own size (its
    // pixels as on screen, 15 twips each).
    void DibujarImagen(const QImage &imagen, double x, double y);
    // Sends the page (a printer); nothing more may be drawn.
    virtual void TerminarDocumento() {}
    // Drops whatever is pending (a printer's job), after an error.
    virtual void Abandonar() {}

protected:
    // dpiX, dpiY: device pixels per inch; area: the drawable area in device pixels.
    Superficie(double dpiX, double dpiY, QSizeF area);
    void PonerDispositivo(double dpiX, double dpiY, QSizeF area);

    QPointF ADispositivo(double x, double y) const { return {x * m_porUnidadX, y * m_porUnidadY}; }

    // The current font for a device; the metrics device gives the resolution
    // at which Qt turns points into pixels.
    QFont FuenteDispositivo(const QPaintDevice *dispositivo) const;
    virtual const QPaintDevice *DispositivoMedida() const = 0;

    // Primitives, in units; the state above is that of the operation.
    virtual void dibujarTexto(QPointF arribaIzquierda, const QString &texto) = 0;
    virtual void dibujarLinea(QPointF desde, QPointF hasta) = 0;
    virtual void dibujarCaja(QPointF esquina1, QPointF esquina2) = 0;
    virtual void dibujarImagen(const QImage &imagen, QPointF arribaIzquierda, QSizeF tamano) = 0;

private:
    void recalcular();

    double m_dpiX, m_dpiY;
    QSizeF m_area;
    Unidad m_unidad = Unidad::Milimetros;
    QSizeF m_usuario;
    double m_porUnidadX = 1, m_porUnidadY = 1;
};

// Writes texto with its left edge ("izq"), right edge ("der") or middle
// ("cen") at x and its vertical middle at y, in the surface's current font
// and text colour. Any other alignment (the keywords are compared exactly)
// writes the text at the current position, unaligned.
void EscribirAlineado(Superficie &superficie, const QString &texto, std::int16_t x, std::int16_t y,
                      const QString &alineacion);
