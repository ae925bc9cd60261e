#pragma once

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

// How a page stands on its sheet: upright, or on its long side.
enum class Orientacion { Vertical, Apaisada };

// A sheet of paper as the pages are laid out on it: its size and the part of
// it that a printer reaches (the printable area), in millimetres, and how the
// page stands on it. Size and margins are those of the upright sheet; a page
// on its long side is turned a quarter counter-clockwise on the sheet, as
// print services turn a landscape page, so that its top runs along the
// upright sheet's left edge. It knows nothing of printers: a print queue, a
// paper name or a test fills it.
struct Papel
{
    QSizeF hoja{210, 297}; // width and height of the upright sheet
    QMarginsF margenes;    // its unprintable edges, upright: left, top, right, bottom
    Orientacion orientacion = Orientacion::Vertical;

    // The sheet as the page stands on it.
    QSizeF Tamano() const;
    // The margins as the page stands on the sheet.
    QMarginsF Margenes() const;
    // The printable area as the page stands, from the sheet's top-left corner.
    QRectF AreaImprimible() const;
    // The same for a paint device that takes a page layout (a PDF document).
    QPageLayout Diseno() const;

    bool operator==(const Papel &otro) const = default;
};

// A sheet of a standard size, upright, printable to its edges.
Papel PapelDeTamano(QPageSize::PageSizeId tamano);

// The paper usual where the locale's country is: Letter in the United States
// and Canada, A4 elsewhere.
Papel PapelHabitual(const QLocale &idioma = QLocale());
