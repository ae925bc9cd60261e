#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// The faces the windows ask for by their design names, drawn with faces the
// set-up scripts install, and the font a caption takes so that its text fits
// the room it has. Needs no widget.

// A face by its design name at a design point size, named as installed. Design sizes are pixel
// sizes at 96 dots per inch (8.25 points are 11 pixels), kept as such on any
// screen. The sans-serif face that was a bitmap face is drawn crisp, fully
// hinted and without antialiasing, where a pixel is one device pixel (else
// smoothed too); the others are smoothed.
QFont Fuente(const QString &familia, double puntos, bool negrita = false);

// Maps the faces the windows ask for onto faces the scripts install.
void PrepararFuentes();

// The installed face drawn for a design face, on screen and on paper; any
// other name as it is.
QString FamiliaInstalada(const QString &nombre);

// Whether a text drawn in a font fits a room: every line within its width;
// a wrapping text also every word, and each of its lines down to the
// baseline within its height.
bool TextoCabe(const QFont &letra, const QString &texto, const QSize &sitio, bool envolver);

// A text and the room it has, wrapping or on its own lines.
struct Medida
{
    QString texto;
    QSize sitio;
    bool envolver = false;
    bool operator==(const Medida &) const = default;
};

// The fonts a group of captions designed in one font may take, in this
// order: the design font, then the same face a pixel smaller at a time down
// to five sixths of its size, and only then, as a last resort, the narrow
// face of the same height (always smoothed), from the design size down to
// three quarters of it; smaller still, the same face reads worse than the
// narrow one. A face without a narrow one gets smaller down to three
// quarters of its size.
QList<QFont> LetrasPosibles(const QFont &disenada);

// The first of the fonts in which every text fits its room; when none
// fits, the one whose worst overflow is least.
QFont LetraQueCabe(const QFont &disenada, const QList<Medida> &medidas);
QFont LetraQueCabe(const QFont &disenada, const QString &texto, const QSize &sitio, bool envolver);

// How far a text drawn in a font runs out of its room, in pixels (0 when
// it fits).
int Exceso(const QFont &letra, const Medida &medida);

// The faces the program draws its texts in, as installed: the stand-ins of
// the design faces and their narrow faces, those the machine has.
QStringList CarasDelPrograma();

// The characters of a text that none of those faces draws, each once, in
// the order they come.
QList<char32_t> LetrasSinCara(const QString &texto);
