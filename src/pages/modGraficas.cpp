#include "modGraficas.h"

#include "Twips.h"
#include "catalogue/modIdentificador.h"
#include "language/Catalogo.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

std::array<float, PosicionesGrafica + 1> ValoresGrafica{};
std::array<float, PosicionesGrafica + 1> AlturasGrafica{};
float ValorMaximo = 0;
float ValorMinimo = 0;
bool HayNegativos = false;
std::array<QString, 6> EtiquetasEscala;
QString UnidadGrafica;

namespace {

using namespace Grafica;

// What the values were lifted by: the magnitude of a negative minimum, else 0.
float elevacion = 0;

const QString &campo(const DatosElemento &d, int propiedad)
{
    switch (propiedad) {
    case GraficaPeso:
        return d.PesoAtomico;
    case GraficaEbullicion:
        return d.PuntoEbullicion;
    case GraficaFusion:
        return d.PuntoFusion;
    default:
        return d.Densidad;
    }
}

void anotarExtremos(float valor)
{
    if (valor != 0 && valor < ValorMinimo)
        ValorMinimo = valor;
    if (valor != 0 && valor > ValorMaximo)
        ValorMaximo = valor;
}

void elevar()
{
    // The magnitude as written, read back: the minimum's text without its sign.
    elevacion = NumeroDeTexto(TextoNumero(ValorMinimo).mid(1));
    ValorMaximo += elevacion;
    for (int k = 1; k <= PosicionesGrafica; ++k)
        AlturasGrafica[k] += elevacion;
    HayNegativos = true;
}

QPoint punto(float xTwips, float yTwips)
{
    return Twips::APixeles(QPointF(xTwips, yTwips));
}

void dibujarRejillaYEjes(const Dibujante &grafica)
{
    const int derecha = AnchoGrafica - MargenDerecho;
    grafica(
        [derecha](QPainter &p) {
            p.fillRect(p.window(), Qt::white);
            p.setPen(QColor(192, 192, 192));
            for (int d = 0; d <= 4; ++d) {
                const int y = NivelSuperior + PasoRejilla * d;
                p.drawLine(punto(Paso, y), punto(derecha, y));
            }
            p.setPen(QColor(0, 0, 0));
            p.drawLine(punto(Paso, NivelSuperior), punto(Paso, NivelEje));
            p.drawLine(punto(Paso, NivelEje), punto(derecha, NivelEje));
        },
        QRect());
}

void dibujarEtiquetas(const Dibujante &escalas, const QFont &letra)
{
    escalas(
        [letra, etiquetas = EtiquetasEscala](QPainter &p) {
            p.fillRect(p.window(), Qt::white);
            p.setFont(letra);
            p.setPen(QColor(0, 0, 0));
            const QFontMetrics medidas = p.fontMetrics();
            for (int d = 0; d <= 5; ++d) {
                const QString &texto = etiquetas[static_cast<std::size_t>(5 - d)];
                const int x = p.window().width() - medidas.horizontalAdvance(texto);
                p.drawText(QPoint(x, Twips::APixeles(PasoEtiquetas * d) + medidas.ascent()), texto);
            }
        },
        QRect());
}

bool dibujarLinea(const Dibujante &grafica, const Pausa &pausa)
{
    for (int k = 1; k < PosicionesGrafica; ++k) {
        if (TramoVisible(k)) {
            const QPoint desde = punto(float(Paso * k), AlturasGrafica[k]);
            const QPoint hasta = punto(float(Paso * (k + 1)), AlturasGrafica[k + 1]);
            // Only the segment's pixels change: the box of its ends, a pixel around.
            grafica(
                [desde, hasta](QPainter &p) {
                    p.setPen(QColor(0, 0, 0));
                    p.drawLine(desde, hasta);
                },
                QRect(desde, hasta).normalized().adjusted(-1, -1, 1, 1));
        }
        if (!pausa())
            return false;
    }
    return true;
}

int ultimaPosicionDe(float valor)
{
    int posicion = 0;
    for (int k = 1; k <= PosicionesGrafica; ++k)
        if (ValoresGrafica[k] == valor)
            posicion = k;
    return posicion;
}

} // namespace

float NumeroDeTexto(const QString &texto)
{
    if (texto == QLatin1String("--"))
        return 0;
    QString numero = texto.trimmed();
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    return numero.toFloat(); // 0 for a text that is no number
}

QString TextoNumero(float valor)
{
    if (valor == 0)
        return QStringLiteral("0"); // never "-0"
    QString texto = QString::number(static_cast<double>(valor), 'G', 7);
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    return texto;
}

QString UnidadDe(int propiedad)
{
    switch (propiedad) {
    case GraficaPeso:
        return QStringLiteral(" u");
    case GraficaEbullicion:
    case GraficaFusion:
        return QStringLiteral(" \u00BAC");
    default:
        return QStringLiteral(" g/cm^3");
    }
}

bool CalcularValores(int propiedad, const ElementoEnPosicion &elemento, const Pausa &pausa)
{
    ValorMaximo = 0;
    ValorMinimo = 10000;
    for (int k = 1; k <= PosicionesGrafica; ++k) {
        Identificar(static_cast<std::uint8_t>(elemento(k)));
        const float valor = NumeroDeTexto(campo(ElementoActual, propiedad));
        AlturasGrafica[k] = valor;
        anotarExtremos(valor);
        ValoresGrafica[k] = valor;
        if (!pausa())
            return false;
    }
    HayNegativos = false;
    elevacion = 0;
    if (ValorMinimo < 0)
        elevar();
    return true;
}

void CalcularAlturas(int propiedad)
{
    for (int k = 1; k <= PosicionesGrafica; ++k)
        AlturasGrafica[k] = float(NivelInferior) - AlturasGrafica[k] * float(Recorrido) / ValorMaximo;
    UnidadGrafica = UnidadDe(propiedad);
    for (int d = 0; d <= 5; ++d) {
        float valor = ValorMaximo / 5 * float(d);
        if (ValorMinimo < 0)
            valor += ValorMinimo;
        EtiquetasEscala[static_cast<std::size_t>(d)] = TextoNumero(valor) + UnidadGrafica + QLatin1Char(' ');
    }
}

bool DibujarGrafica(int propiedad, const Dibujante &grafica, const Dibujante &escalas, const QFont &letra,
                    const Pausa &pausa)
{
    CalcularAlturas(propiedad);
    dibujarRejillaYEjes(grafica);
    dibujarEtiquetas(escalas, letra);
    if (!dibujarLinea(grafica, pausa))
        return false;
    if (ValorMinimo < 0)
        grafica(
            [desde = punto(0, NivelCero()), hasta = punto(float(AnchoGrafica), NivelCero())](QPainter &p) {
                p.setPen(QColor(0, 0, 255));
                p.drawLine(desde, hasta);
            },
            QRect());
    return true;
}

bool TramoVisible(int k)
{
    return k >= 1 && k < PosicionesGrafica && ValoresGrafica[k] != 0 && ValoresGrafica[k + 1] != 0;
}

float NivelCero()
{
    // Where a position without a value lies once lifted: the real zero.
    return float(NivelInferior) - elevacion * float(Recorrido) / ValorMaximo;
}

int PosicionMaximo()
{
    return ultimaPosicionDe(HayNegativos ? ValorMaximo - elevacion : ValorMaximo);
}

int PosicionMinimo()
{
    return ultimaPosicionDe(ValorMinimo);
}

TextosExtremos ComponerExtremos(const std::function<QString(int k)> &nombreEn)
{
    const auto linea = [&](int texto, int k) {
        const float valor = k >= 1 ? ValoresGrafica[k] : 0;
        return Textos[static_cast<std::size_t>(texto)] + QLatin1String(": ") + nombreEn(k) + QLatin1String("-> ") +
               TextoNumero(valor);
    };
    const QString unidad = UnidadGrafica.mid(UnidadGrafica.indexOf(QLatin1Char(' ')) + 1);
    return {Textos[132] + QLatin1String(" (") + unidad + QLatin1Char(')'), linea(133, PosicionMinimo()),
            linea(134, PosicionMaximo())};
}

int PosicionEnGrafica(double x)
{
    // nearbyint rounds halves to the even neighbour.
    const double k = std::nearbyint(x / Paso);
    return static_cast<int>(std::clamp(k, -1.0, double(PosicionesGrafica + 1)));
}

QString TextoInformacion(int k, const QString &nombre)
{
    if (k < 1 || k > PosicionesGrafica)
        return QString();
    const float valor = ValoresGrafica[k];
    return QString::number(k) + QLatin1String(" - ") + nombre + QLatin1String(": ") +
           (valor != 0 ? TextoNumero(valor) : QStringLiteral("--"));
}

void ReiniciarGrafica()
{
    ValoresGrafica.fill(0);
    AlturasGrafica.fill(0);
    ValorMaximo = 0;
    ValorMinimo = 0;
    HayNegativos = false;
    EtiquetasEscala.fill(QString());
    UnidadGrafica.clear();
    elevacion = 0;
}
