#include "NavegacionTabla.h"

#include "TablaPeriodica.h"
#include "modIdentificador.h"

#include <cstdlib>
#include <optional>
#include <tuple>

namespace {

// How near a cell lies in a direction, smaller nearer: the same column (or
// row) first, then the distance along the way, then across it.
using Cercania = std::tuple<int, int, int>;

std::optional<Cercania> cercania(const Celda &desde, const Celda &c, Direccion direccion)
{
    const int filas = c.fila - desde.fila;
    const int columnas = c.columna - desde.columna;
    const int otraColumna = columnas == 0 ? 0 : 1;
    switch (direccion) {
    case Direccion::Arriba:
        if (filas < 0)
            return Cercania{otraColumna, -filas, std::abs(columnas)};
        break;
    case Direccion::Abajo:
        if (filas > 0)
            return Cercania{otraColumna, filas, std::abs(columnas)};
        break;
    case Direccion::Izquierda:
        if (filas == 0 && columnas < 0)
            return Cercania{0, -columnas, 0};
        break;
    case Direccion::Derecha:
        if (filas == 0 && columnas > 0)
            return Cercania{0, columnas, 0};
        break;
    case Direccion::Inicio:
        if (filas == 0)
            return Cercania{0, c.columna, 0};
        break;
    case Direccion::Fin:
        if (filas == 0)
            return Cercania{0, -c.columna, 0};
        break;
    }
    return std::nullopt;
}

} // namespace

int CeldaHacia(int numero, Direccion direccion, const CeldaVisible &visible)
{
    const Celda *desde = BuscarCelda(numero);
    if (!desde)
        return numero;
    int mejor = numero;
    std::optional<Cercania> menor;
    for (const Celda &c : Celdas()) {
        if (!visible(c.numero))
            continue;
        const std::optional<Cercania> d = cercania(*desde, c, direccion);
        // In increasing atomic number: of two as near, the lower stays.
        if (d && (!menor || *d < *menor)) {
            menor = d;
            mejor = c.numero;
        }
    }
    return mejor;
}

int CeldaPorSimbolo(const QString &texto, const CeldaVisible &visible)
{
    if (texto.isEmpty())
        return 0;
    int empieza = 0;
    for (const Celda &c : Celdas()) {
        if (!visible(c.numero))
            continue;
        const QString simbolo = QString::fromLatin1(BuscarEntrada(c.numero)->simbolo);
        if (simbolo.compare(texto, Qt::CaseInsensitive) == 0)
            return c.numero;
        if (!empieza && simbolo.startsWith(texto, Qt::CaseInsensitive))
            empieza = c.numero;
    }
    return empieza;
}

int PrimeraCelda(const CeldaVisible &visible)
{
    const Celda *primera = nullptr;
    for (const Celda &c : Celdas())
        if (visible(c.numero) && (!primera || std::tie(c.fila, c.columna) < std::tie(primera->fila, primera->columna)))
            primera = &c;
    return primera ? primera->numero : 0;
}
