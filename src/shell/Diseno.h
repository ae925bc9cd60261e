#pragma once

#include "Grupos.h"
#include "pages/Colores.h"

#include <QRgb>

class Etiqueta;
class Marco;
class Opcion;
class QFont;
class QWidget;

// Design tables: windows that place many similar labels describe them in
// constant tables of these rows and build them in one loop.

// In a background column: no background of its own.
constexpr QRgb Transparente = 0;

struct DisenoFuente
{
    const char *familia;
    double puntos;
    bool negrita;
};

constexpr DisenoFuente SansSerif{"MS Sans Serif", 8.25, false};
constexpr DisenoFuente SansSerifNegrita{"MS Sans Serif", 8.25, true};
constexpr DisenoFuente Times{"Times New Roman", 8.25, false};
constexpr DisenoFuente TimesNegrita{"Times New Roman", 8.25, true};
constexpr DisenoFuente VerdanaNegrita{"Verdana", 8.25, true};
constexpr DisenoFuente Arial{"Arial", 8.25, false};
// The row names of the table window and the captions of the print window's card.
constexpr DisenoFuente SansSerifMediana = {"MS Sans Serif", 9.75, false};

enum class Alineacion { Izquierda, Centro, Derecha };
enum class Ajuste { Fijo, ATexto, Envolver }; // fixed box, sized to text, wraps

struct DisenoEtiqueta
{
    const char *nombre;
    int izquierda, arriba, ancho, alto; // twips
    const char *caption;                // UTF-8
    const char *tag;                    // nullptr: no Tag
    Alineacion alineacion;
    Ajuste ajuste;
    QRgb letra;
    QRgb fondo;
    DisenoFuente fuente;
    Grupo grupo = Grupo::Propio; // the captions it shares a font with
};

// A frame or an option button: black, with a caption in its own colour.
struct DisenoControl
{
    const char *nombre;
    int izquierda, arriba, ancho, alto; // twips
    const char *caption;                // UTF-8
    const char *tag;                    // nullptr: no Tag
    QRgb letra;
};

Etiqueta *CrearEtiqueta(QWidget *padre, const DisenoEtiqueta &d);
// A window's frames share one font for their captions, and so do its
// option buttons.
Marco *CrearMarco(QWidget *padre, const DisenoControl &d);
Opcion *CrearOpcion(QWidget *padre, const DisenoControl &d);
QFont FuenteDe(const DisenoFuente &f);
