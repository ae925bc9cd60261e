#pragma once

#include <QRect>

#include <array>
#include <cstdint>

// Where each element stands in the periodic table and what kind it is: 18
// columns, the periods 1 to 7 in rows 1 to 7, the lanthanides in row 8 and the
// actinides in row 9. Element 113 has no cell. The colours that show kind and
// state belong to whoever draws the cells.

enum class Tipo : std::uint8_t { Metal, NoMetal, Semimetal, GasNoble };

struct Celda
{
    std::uint8_t numero;
    std::uint8_t fila;    // 1 to 9
    std::uint8_t columna; // 1 to 18
    Tipo tipo;
};

constexpr int FilaLantanidos = 8;
constexpr int FilaActinidos = 9;
constexpr int CeldasEnTabla = 113;

const std::array<Celda, CeldasEnTabla> &Celdas();

// The cell of an atomic number, or nullptr (113, and numbers outside 1 to 114).
const Celda *BuscarCelda(int numero);

// A cell's rectangle on the table window, in twips. Cells are 495 x 375 on a
// pitch of 480 x 360, so neighbouring borders overlap into single lines.
QRect RectanguloCelda(int fila, int columna);
QRect RectanguloCelda(const Celda &celda);
