#pragma once

#include <QString>

class QImage;
class SuperficieImagen;

// The clipboard pictures, laid out on a white canvas at 15 twips to the
// pixel: the captured image of a window's rectangle, with the captions of the
// current language around the element card, or a title and the order line
// around the graph. Capturing the image and putting the picture on the
// clipboard belong to the windows' side (CopiarImagen).

// The kinds of picture.
inline const QString TipoVentana = QStringLiteral("Ventana"); // the main window's card
inline const QString TipoGrafica = QStringLiteral("Grafica"); // scale and graph
inline const QString TipoDatos = QStringLiteral("Datos");     // the print window's data sheet

// What the graph picture names besides the image: the property as the
// property list shows it and the order of the elements.
struct DatosGrafica
{
    QString propiedad;
    bool porNumero = true; // by atomic number, otherwise by group
};

// The card at 30 mm from the left with the nine captions (texts 1 to 9)
// around it: 60 mm wider and 5 mm higher than the card.
void ComponerVentana(SuperficieImagen &lienzo, const QImage &captura);
// The property in capitals as title, the image from 15 mm down and the order
// line (text 136 or 137) below: 134 mm wide, 25 mm higher than the image.
void ComponerGrafica(SuperficieImagen &lienzo, const QImage &captura, const DatosGrafica &grafica);
// The data sheet alone, 9195 x 2850 twips.
void ComponerDatos(SuperficieImagen &lienzo, const QImage &captura);

// Clears the canvas to plain white and lays it out for the kind; any other
// kind leaves it white at its size.
void Componer(SuperficieImagen &lienzo, const QImage &captura, const QString &tipo, const DatosGrafica &grafica);
