#include "modImprimir.h"

#include "ColoresCeldas.h"
#include "ErrorImpresion.h"
#include "Twips.h"
#include "catalogue/TablaPeriodica.h"
#include "catalogue/modIdentificador.h"
#include "catalogue/modOrdenar.h"
#include "language/Catalogo.h"
#include "modGraficas.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// Nearest whole number, halves to the even neighbour.
double redondearAPar(double valor)
{
    const double abajo = std::floor(valor);
    const double resto = valor - abajo;
    if (resto > 0.5 || (resto == 0.5 && std::fmod(abajo, 2) != 0))
        return abajo + 1;
    return abajo;
}

// The largest offset of the sheet from each margin: 90 mm down, 160 across.
int desplazamientoMaximo(Margen margen)
{
    return margen == Margen::Superior ? AltoHoja : AnchoHoja;
}

struct PuntoHoja
{
    int x, y; // mm from the margins
};

// The ruling, one connected path from the sheet's top-left corner.
constexpr PuntoHoja reglado[] = {
    {0, 90}, {160, 90}, {160, 15}, {70, 15},  {70, 0},   {0, 0},   {0, 15},   {160, 15}, {160, 30},
    {0, 30}, {0, 45},   {160, 45}, {160, 60}, {0, 60},   {0, 75},  {160, 75}, {160, 90}, {35, 90},
    {35, 0}, {70, 0},   {70, 15},  {110, 15}, {110, 90}, {70, 90}, {70, 0},
};

struct RotuloHoja
{
    PuntoHoja punto;
    int texto; // text number
};

constexpr RotuloHoja rotulos[] = {
    {{3, 5}, 6},   {{3, 20}, 5},  {{3, 35}, 1},  {{3, 50}, 101}, {{3, 65}, 102}, {{3, 80}, 7},
    {{73, 20}, 2}, {{73, 35}, 3}, {{73, 50}, 4}, {{73, 65}, 8},  {{71, 80}, 9},
};

constexpr ValorColor colorResaltado = -1; // stands for the sheet's highlight colour
constexpr ValorColor sinCambio = -2;

struct ValorHoja
{
    PuntoHoja punto;
    QString HojaDatos::*valor;
    ValorColor color; // set before the value, or sinCambio
    bool negrita;
};

// In this order; a colour or weight set stays until changed.
const ValorHoja valores[] = {
    {{40, 5}, &HojaDatos::nombre, colorResaltado, true},
    {{40, 20}, &HojaDatos::simbolo, ValorRgb(0, 128, 0), true},
    {{40, 35}, &HojaDatos::numero, ValorNegro, true},
    {{115, 65}, &HojaDatos::valencia, sinCambio, true},
    {{40, 80}, &HojaDatos::peso, ValorRgb(192, 0, 0), false},
    {{115, 50}, &HojaDatos::densidad, ValorRgb(255, 0, 255), false},
    {{115, 80}, &HojaDatos::estructura, ValorRgb(0, 128, 0), false},
    {{40, 65}, &HojaDatos::propiedades, ValorNegro, false},
    {{115, 20}, &HojaDatos::ebullicion, sinCambio, false},
    {{115, 35}, &HojaDatos::fusion, sinCambio, false},
    {{40, 50}, &HojaDatos::estado, sinCambio, false},
};

// A number with a comma or a point as its one decimal separator, else as the
// locale writes it; never with a group separator.
double leerCentimetros(QString texto, const QLocale &idioma, bool *ok)
{
    if (texto.count(QLatin1Char(',')) + texto.count(QLatin1Char('.')) <= 1) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        const double valor = c.toDouble(QString(texto).replace(QLatin1Char(','), QLatin1Char('.')), ok);
        if (*ok)
            return valor;
    }
    QLocale propio = idioma;
    propio.setNumberOptions(QLocale::RejectGroupSeparator);
    return propio.toDouble(texto, ok);
}

void escribirEn(Superficie &s, double x, double y, const QString &texto)
{
    s.CurrentX = x;
    s.CurrentY = y;
    s.Escribir(texto);
}

} // namespace

std::int16_t MargenEnMilimetros(const QString &texto, Margen margen, const QLocale &idioma)
{
    bool ok = false;
    const double centimetros = leerCentimetros(texto.trimmed(), idioma, &ok);
    if (!ok || !std::isfinite(centimetros))
        throw ErrorImpresion::NoEsNumero();
    const double milimetros = redondearAPar(centimetros) * 10;
    if (milimetros < std::numeric_limits<std::int16_t>::min() ||
        milimetros + desplazamientoMaximo(margen) > std::numeric_limits<std::int16_t>::max())
        throw ErrorImpresion::Desbordamiento();
    return static_cast<std::int16_t>(milimetros);
}

bool HojaCabe(int arriba, int izquierda, QSizeF area)
{
    constexpr double holgura = 0.01;
    return arriba >= 0 && izquierda >= 0 &&
           izquierda + desplazamientoMaximo(Margen::Lateral) <= area.width() + holgura &&
           arriba + desplazamientoMaximo(Margen::Superior) <= area.height() + holgura;
}

int TextoDeEstado(ValorColor estado)
{
    switch (estado) {
    case ValorNegro:
        return 16;
    case ValorRojo:
        return 14;
    case ValorVerde:
        return 17;
    case ValorAzul:
        return 15;
    default:
        return 0;
    }
}

int TextoDeTipo(ValorColor tipo)
{
    switch (tipo) {
    case ValorRgb(128, 255, 128):
        return 106;
    case ValorRgb(255, 0, 0):
        return 107;
    case ValorRgb(255, 255, 0):
        return 108;
    case ValorRgb(0, 255, 255):
        return 109;
    default:
        return 0;
    }
}

int TextoDeTipoDeElemento(int numero)
{
    const Celda *celda = BuscarCelda(numero);
    return celda ? TextoDeTipo(ValorDeRgb(DeTipo(celda->tipo).ventana)) : 0;
}

QString DensidadEnUnaLinea(const QString &densidad)
{
    const qsizetype retorno = densidad.indexOf(QLatin1Char('\r'));
    return retorno < 0 ? densidad : densidad.left(retorno) + densidad.mid(retorno + 1);
}

HojaDatos HojaDeElemento(std::uint8_t numero)
{
    Identificar(numero);
    const TextosTarjeta t = ComponerTarjeta(ElementoActual);
    HojaDatos h;
    h.nombre = t.nombre;
    h.simbolo = t.sim;
    h.numero = t.num;
    h.valencia = t.vale;
    h.peso = t.peso;
    h.densidad = DensidadEnUnaLinea(t.den);
    h.estructura = t.elec;
    h.propiedades = Textos[static_cast<std::size_t>(TextoDeTipoDeElemento(numero))];
    h.ebullicion = t.ebu;
    h.fusion = t.fus;
    const ValorColor estado = ValorRgb(ElementoActual.Rojo, ElementoActual.Verde, ElementoActual.Azul);
    h.estado = Textos[static_cast<std::size_t>(TextoDeEstado(estado))];
    return h;
}

void ImprimirDatos(Superficie &s, const HojaDatos &hoja)
{
    // Both margins first: a bad one stops the job before anything is drawn.
    const int arriba = MargenEnMilimetros(hoja.margenSuperior, Margen::Superior);
    const int izquierda = MargenEnMilimetros(hoja.margenLateral, Margen::Lateral);

    s.PonerOrientacion(Orientacion::Vertical);
    if (!HojaCabe(arriba, izquierda, s.AreaMilimetros()))
        throw ErrorImpresion::FueraDelPapel();
    s.PonerEscala(Unidad::Milimetros);
    s.CurrentX = izquierda;
    s.CurrentY = arriba;
    s.Fuente.nombre = QStringLiteral("MS Sans Serif");
    s.Fuente.negrita = false;
    s.Fuente.puntos = 10;

    for (const PuntoHoja &p : reglado)
        s.LineaA(izquierda + p.x, arriba + p.y);
    for (const RotuloHoja &r : rotulos)
        escribirEn(s, izquierda + r.punto.x, arriba + r.punto.y, Textos[static_cast<std::size_t>(r.texto)]);

    s.Fuente.puntos = 12;
    for (const ValorHoja &v : valores) {
        if (v.color == colorResaltado)
            s.ColorTexto = hoja.resaltado;
        else if (v.color != sinCambio)
            s.ColorTexto = v.color;
        s.Fuente.negrita = v.negrita;
        escribirEn(s, izquierda + v.punto.x, arriba + v.punto.y, hoja.*v.valor);
    }
}

void ImprimirGrafica(Superficie &s, const PaginaGrafica &pagina)
{
    s.PonerOrientacion(Orientacion::Vertical);
    s.PonerEscala(Unidad::Milimetros);
    s.Fuente.nombre = QStringLiteral("Times New Roman");
    s.Fuente.negrita = false;
    s.Fuente.puntos = 12;

    s.DibujarImagen(pagina.grafica, 55, 40);

    // The title is centred 5 mm left of the picture's middle.
    const QString titulo = pagina.titulo.toUpper();
    escribirEn(s, 50 + (AnchoGraficaImpresa - s.AnchoTexto(titulo)) / 2, 30, titulo);

    s.Fuente.puntos = 10;
    const QString orden = Textos[pagina.porNumero ? 136 : 137];
    escribirEn(s, 55 + (AnchoGraficaImpresa - s.AnchoTexto(orden)) / 2, 115, orden);

    // The scale labels end at the picture's left edge, the highest at the top.
    for (std::size_t i = 0; i < pagina.escala.size(); ++i) {
        const QString &etiqueta = pagina.escala[pagina.escala.size() - 1 - i];
        escribirEn(s, 55 - s.AnchoTexto(etiqueta), 40 + static_cast<double>(i) * PasoEscalaImpresa, etiqueta);
    }

    escribirEn(s, 55, 130, pagina.minimo + QLatin1Char(' ') + pagina.unidad);
    escribirEn(s, 55, 135, pagina.maximo + QLatin1Char(' ') + pagina.unidad);
}

PaginaGrafica PaginaDeGrafica(int propiedad, int criterio)
{
    const Orden &orden = *OrdenDe(criterio);
    const auto numeroEn = [&orden](int k) { return int(orden[static_cast<std::size_t>(k - 1)]); };
    const auto seguir = [] { return true; };
    // The graph window's picture: its size in pixels, white, drawn as its
    // kept drawing is; the scale picture is not printed.
    QImage grafica(Twips::Rect(0, 0, Grafica::AnchoGrafica, Grafica::AltoGrafica).size(), QImage::Format_RGB32);
    grafica.fill(Qt::white);
    const Dibujante enGrafica = [&grafica](const std::function<void(QPainter &)> &dibujo, const QRect &) {
        QPainter p(&grafica);
        dibujo(p);
    };
    const Dibujante sinEscalas = [](const std::function<void(QPainter &)> &, const QRect &) {};
    CalcularValores(propiedad, numeroEn, seguir);
    DibujarGrafica(propiedad, enGrafica, sinEscalas, QFont(), seguir);
    const TextosExtremos extremos =
        ComponerExtremos([&](int k) { return NombresElementos[static_cast<std::size_t>(numeroEn(k))]; });

    PaginaGrafica pagina;
    pagina.titulo = Textos[static_cast<std::size_t>(TextosPropiedades[static_cast<std::size_t>(propiedad)])];
    pagina.grafica = grafica;
    pagina.porNumero = criterio == PorNumero;
    pagina.escala = EtiquetasEscala;
    pagina.unidad = UnidadGrafica;
    pagina.minimo = extremos.minimo;
    pagina.maximo = extremos.maximo;
    return pagina;
}
