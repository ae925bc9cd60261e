/*
 * Holds the device-independent part of every surface. It keeps one pixels-per-unit factor per
 * axis, measures text in the current font, and moves the current position after each text, line
 * and box, while the subclass primitives do the painting. PonerDispositivo and PonerEscala both
 * recompute the factors, so they may come in either order.
 */
#include "Superficie.h"

#include "Fuentes.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>

// Red sits in the low byte, then green, then blue: 0x0000FF gives pure red.
QColor ColorDeValor(ValorColor valor)
{
    return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

ValorColor ValorDeColor(const QColor &color)
{
    return ValorRgb(color.red(), color.green(), color.blue());
}

Superficie::Superficie(double dpiX, double dpiY, QSizeF area)
    : m_dpiX(dpiX)
    , m_dpiY(dpiY)
    , m_area(area)
{
    recalcular();
}

Superficie::~Superficie() = default;

void Superficie::PonerDispositivo(double dpiX, double dpiY, QSizeF area)
{
    m_dpiX = dpiX;
    m_dpiY = dpiY;
    m_area = area;
    recalcular();
}

void Superficie::PonerOrientacion(Orientacion)
{}

void Superficie::PonerEscala(Unidad unidad, QSizeF usuario)
{
    m_unidad = unidad;
    m_usuario = usuario;
    recalcular();
}

// The factors are device pixels per unit; for example, 600 dpi in millimetres gives 600 / 25.4,
// about 23.6 pixels per millimetre.
void Superficie::recalcular()
{
    switch (m_unidad) {
    case Unidad::Milimetros:
        m_porUnidadX = m_dpiX / Twips::MilimetrosPorPulgada;
        m_porUnidadY = m_dpiY / Twips::MilimetrosPorPulgada;
        break;
    case Unidad::Twips:
        m_porUnidadX = m_dpiX / Twips::PorPulgada;
        m_porUnidadY = m_dpiY / Twips::PorPulgada;
        break;
    case Unidad::Usuario:
        // A user scale with a zero or negative side keeps the previous factors instead of dividing
        // by zero.
        if (m_usuario.width() > 0 && m_usuario.height() > 0) {
            m_porUnidadX = m_area.width() / m_usuario.width();
            m_porUnidadY = m_area.height() / m_usuario.height();
        }
        break;
    }
}

QFont Superficie::FuenteDispositivo(const QPaintDevice *dispositivo) const
{
    QFont f(FamiliaInstalada(Fuente.nombre));
    // Qt turns points into pixels at the device's logical resolution; scale
    // so that the font has its true size at the surface's own resolution.
    const double dpiQt = dispositivo && dispositivo->logicalDpiY() > 0 ? dispositivo->logicalDpiY() : m_dpiY;
    // Example: 10 points on a 1200 dpi surface whose device reports 96 logical dpi go to Qt as 125
    // points. Qt turns these into about 167 pixels, the size of 10 points at 1200 dpi.
    f.setPointSizeF(Fuente.puntos * m_dpiY / dpiQt);
    f.setBold(Fuente.negrita);
    f.setItalic(Fuente.cursiva);
    f.setUnderline(Fuente.subrayada);
    // Widths that grow in proportion to the size, at any resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QSizeF Superficie::AreaMilimetros() const
{
    return {m_area.width() / m_dpiX * Twips::MilimetrosPorPulgada,
            m_area.height() / m_dpiY * Twips::MilimetrosPorPulgada};
}

double Superficie::AnchoTexto(const QString &texto) const
{
    const QPaintDevice *d = DispositivoMedida();
    return QFontMetricsF(FuenteDispositivo(d), d).horizontalAdvance(texto) / m_porUnidadX;
}

// The height is the font's line height, whatever the text.
double Superficie::AltoTexto(const QString &) const
{
    const QPaintDevice *d = DispositivoMedida();
    return QFontMetricsF(FuenteDispositivo(d), d).height() / m_porUnidadY;
}

void Superficie::Escribir(const QString &texto)
{
    dibujarTexto(QPointF(CurrentX, CurrentY), texto);
    // Moving down one line height and back to x 0 lets successive calls stack lines from the left
    // edge.
    CurrentY += AltoTexto(texto);
    CurrentX = 0;
}

void Superficie::LineaA(double x, double y)
{
    Linea(CurrentX, CurrentY, x, y);
}

void Superficie::Linea(double x1, double y1, double x2, double y2)
{
    dibujarLinea(QPointF(x1, y1), QPointF(x2, y2));
    CurrentX = x2;
    CurrentY = y2;
}

void Superficie::Caja(double x1, double y1, double x2, double y2)
{
    dibujarCaja(QPointF(x1, y1), QPointF(x2, y2));
    CurrentX = x2;
    CurrentY = y2;
}

// Example: a 96-pixel-wide picture on a 600 dpi surface in millimetres takes 600 device pixels,
// which is 25.4 units.
void Superficie::DibujarImagen(const QImage &imagen, double x, double y)
{
    // A picture's pixels have their size on screen.
    const QSizeF tamano(imagen.width() * m_dpiX / Twips::PixelesPorPulgada / m_porUnidadX,
                        imagen.height() * m_dpiY / Twips::PixelesPorPulgada / m_porUnidadY);
    dibujarImagen(imagen, QPointF(x, y), tamano);
}

void EscribirAlineado(Superficie &superficie, const QString &texto, std::int16_t x, std::int16_t y,
                      const QString &alineacion)
{
    bool alineado = true;
    if (alineacion == QLatin1String("izq"))
        superficie.CurrentX = x;
    else if (alineacion == QLatin1String("der"))
        superficie.CurrentX = x - superficie.AnchoTexto(texto);
    else if (alineacion == QLatin1String("cen"))
        superficie.CurrentX = x - superficie.AnchoTexto(texto) / 2;
    else
        alineado = false;
    // Only a known keyword moves the position, with y as the text's middle. Example: "cen" with
    // text 20 wide at x 100 starts at 90. Any other keyword writes where the last operation left
    // the position.
    if (alineado)
        superficie.CurrentY = y - superficie.AltoTexto(texto) / 2;
    superficie.Escribir(texto);
}
