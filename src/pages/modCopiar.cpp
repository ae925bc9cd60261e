#include "modCopiar.h"

#include "SuperficiePintor.h"
#include "Twips.h"
#include "language/Catalogo.h"

namespace {

// A caption around the card: its text number, its alignment and the point,
// in millimetres, where its edge or middle meets its vertical middle.
struct RotuloTarjeta
{
    int texto;
    const char *alineacion;
    int x, y;
};

// The left captions end 1 mm before the card, the right ones start 1 mm after
// its right edge, and the electron structure stands centred under it.
constexpr RotuloTarjeta rotulos[] = {
    {1, "der", 29, 3}, {2, "der", 29, 14}, {3, "der", 29, 20}, {4, "der", 29, 29}, {5, "izq", 63, 3},
    {6, "izq", 63, 9}, {7, "izq", 63, 18}, {8, "izq", 63, 27}, {9, "cen", 46, 40},
};

// Millimetres.
constexpr double margenTarjeta = 30; // left of the card, and as much room right of it
constexpr double bajoTarjeta = 5;    // below it, for the electron structure
constexpr double anchoGrafica = 134;
constexpr double sobreGrafica = 15;      // the title's room
constexpr double textosGrafica = 25;     // the title's and the order line's room
constexpr QSize tamanoDatos(9195, 2850); // twips

// Clears the canvas to white at a size given in twips, to the nearest pixel,
// and measures it in twips from then on.
void preparar(SuperficieImagen &lienzo, QSizeF twips)
{
    lienzo.Redimensionar(Twips::APixeles(twips));
    lienzo.PonerEscala(Unidad::Twips);
}

QSizeF enTwips(const QImage &imagen)
{
    return QSizeF(Twips::DesdePixeles(imagen.width()), Twips::DesdePixeles(imagen.height()));
}

void fuenteTimes(SuperficieImagen &lienzo, bool negrita)
{
    lienzo.Fuente = {QStringLiteral("Times New Roman"), 12, negrita};
}

} // namespace

void ComponerVentana(SuperficieImagen &lienzo, const QImage &captura)
{
    const QSizeF tarjeta = enTwips(captura);
    preparar(lienzo, tarjeta + QSizeF(Twips::DesdeMilimetros(2 * margenTarjeta), Twips::DesdeMilimetros(bajoTarjeta)));
    lienzo.DibujarImagen(captura, Twips::DesdeMilimetros(margenTarjeta), 0);
    fuenteTimes(lienzo, false);
    lienzo.PonerEscala(Unidad::Milimetros);
    for (const RotuloTarjeta &r : rotulos)
        EscribirAlineado(lienzo, Textos[r.texto], static_cast<std::int16_t>(r.x), static_cast<std::int16_t>(r.y),
                         QLatin1String(r.alineacion));
}

void ComponerGrafica(SuperficieImagen &lienzo, const QImage &captura, const DatosGrafica &grafica)
{
    preparar(lienzo, QSizeF(Twips::DesdeMilimetros(anchoGrafica),
                            Twips::DesdeMilimetros(textosGrafica) + enTwips(captura).height()));
    lienzo.DibujarImagen(captura, 0, Twips::DesdeMilimetros(sobreGrafica));
    fuenteTimes(lienzo, true);
    lienzo.PonerEscala(Unidad::Milimetros);
    EscribirAlineado(lienzo, grafica.propiedad.toUpper(), 72, 8, QStringLiteral("cen"));
    lienzo.Fuente.negrita = false;
    EscribirAlineado(lienzo, Textos[grafica.porNumero ? 136 : 137], 72, 90, QStringLiteral("cen"));
}

void ComponerDatos(SuperficieImagen &lienzo, const QImage &captura)
{
    preparar(lienzo, tamanoDatos);
    lienzo.DibujarImagen(captura, 0, 0);
}

void Componer(SuperficieImagen &lienzo, const QImage &captura, const QString &tipo, const DatosGrafica &grafica)
{
    lienzo.Redimensionar(lienzo.Imagen().size());
    lienzo.PonerEscala(Unidad::Twips);
    if (tipo == TipoVentana)
        ComponerVentana(lienzo, captura);
    else if (tipo == TipoGrafica)
        ComponerGrafica(lienzo, captura, grafica);
    else if (tipo == TipoDatos)
        ComponerDatos(lienzo, captura);
}
