/*
 * Works out how a page stands on its sheet from the upright size and margins. A landscape page
 * swaps the width and height and turns the margins a quarter. The printable area and the PDF page
 * layout are both built from these results.
 */
#include "Papel.h"

QSizeF Papel::Tamano() const
{
    return orientacion == Orientacion::Apaisada ? hoja.transposed() : hoja;
}

QMarginsF Papel::Margenes() const
{
    // Example: upright margins left 5, top 6, right 7, bottom 8 become, on a landscape page, left
    // 8, top 5, right 6, bottom 7.
    if (orientacion == Orientacion::Vertical)
        return margenes;
    // Turned counter-clockwise: the page's top lies on the sheet's left edge,
    // its left on the sheet's bottom edge.
    return {margenes.bottom(), margenes.left(), margenes.top(), margenes.right()};
}

QRectF Papel::AreaImprimible() const
{
    return QRectF(QPointF(0, 0), Tamano()).marginsRemoved(Margenes());
}

QPageLayout Papel::Diseno() const
{
    // QPageLayout turns the upright sheet itself for Landscape, so hoja goes in unturned while the
    // margins are already the turned ones.
    return QPageLayout(QPageSize(hoja, QPageSize::Millimeter),
                       orientacion == Orientacion::Apaisada ? QPageLayout::Landscape : QPageLayout::Portrait,
                       Margenes(), QPageLayout::Millimeter);
}

Papel PapelDeTamano(QPageSize::PageSizeId tamano)
{
    return {QPageSize::size(tamano, QPageSize::Millimeter), {}, Orientacion::Vertical};
}

Papel PapelHabitual(const QLocale &idioma)
{
    const QLocale::Territory pais = idioma.territory();
    const bool carta = pais == QLocale::UnitedStates || pais == QLocale::Canada;
    return PapelDeTamano(carta ? QPageSize::Letter : QPageSize::A4);
}
