#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

// The element catalogue: the fixed data of the 113 known elements (1 to 112
// and 114; element 113 has no entry) and the lookup that fills the one
// current element record. It holds no names: those follow the loaded language.

enum class Clase : std::uint8_t { Gaseoso, Liquido, Solido, Sintetico };

struct EntradaCatalogo
{
    std::uint8_t numero;
    const char *ebullicion;
    const char *fusion;
    const char *densidad;
    const char *estructura;
    const char *simbolo;
    const char *peso;
    const char *valencia;
    Clase clase;
};

struct DatosElemento
{
    std::uint8_t NumeroAtomico = 0;
    QString PuntoEbullicion;
    QString PuntoFusion;
    QString Densidad;
    QString Estructura;
    QString Simbolo;
    QString Nombre;
    std::int16_t Rojo = 0;
    std::int16_t Verde = 0;
    std::int16_t Azul = 0;
    QString PesoAtomico;
    QString Valencia;
};

// The element looked up last; only Identificar writes it.
extern DatosElemento ElementoActual;

constexpr int ElementosEnCatalogo = 113;

const std::array<EntradaCatalogo, ElementosEnCatalogo> &Catalogo();

// The entry of an atomic number, or nullptr for a number without one.
const EntradaCatalogo *BuscarEntrada(int numero);

// Colour components of a state class: red, green, blue each 0 or 255.
QColor ColorClase(Clase clase);

void Identificar(std::uint8_t numero);

// What a data card shows for a record: the nine captions with their units
// and the colours of the name label.
struct TextosTarjeta
{
    QString num, ebu, fus, den, sim, nombre, peso, vale, elec;
    QColor fondoNombre;
    bool letraNegra = false; // synthetic elements have a black name
};

TextosTarjeta ComponerTarjeta(const DatosElemento &datos);
