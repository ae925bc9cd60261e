#include "TablaPeriodica.h"

namespace {

// In increasing atomic number: number, row, column, kind.
constexpr std::array<Celda, CeldasEnTabla> celdas{{
    {1, 1, 1, Tipo::NoMetal},     {2, 1, 18, Tipo::GasNoble},   {3, 2, 1, Tipo::Metal},
    {4, 2, 2, Tipo::Metal},       {5, 2, 13, Tipo::Semimetal},  {6, 2, 14, Tipo::NoMetal},
    {7, 2, 15, Tipo::NoMetal},    {8, 2, 16, Tipo::NoMetal},    {9, 2, 17, Tipo::NoMetal},
    {10, 2, 18, Tipo::GasNoble},  {11, 3, 1, Tipo::Metal},      {12, 3, 2, Tipo::Metal},
    {13, 3, 13, Tipo::Metal},     {14, 3, 14, Tipo::Semimetal}, {15, 3, 15, Tipo::NoMetal},
    {16, 3, 16, Tipo::NoMetal},   {17, 3, 17, Tipo::NoMetal},   {18, 3, 18, Tipo::GasNoble},
    {19, 4, 1, Tipo::Metal},      {20, 4, 2, Tipo::Metal},      {21, 4, 3, Tipo::Metal},
    {22, 4, 4, Tipo::Metal},      {23, 4, 5, Tipo::Metal},      {24, 4, 6, Tipo::Metal},
    {25, 4, 7, Tipo::Metal},      {26, 4, 8, Tipo::Metal},      {27, 4, 9, Tipo::Metal},
    {28, 4, 10, Tipo::Metal},     {29, 4, 11, Tipo::Metal},     {30, 4, 12, Tipo::Metal},
    {31, 4, 13, Tipo::Metal},     {32, 4, 14, Tipo::Semimetal}, {33, 4, 15, Tipo::Semimetal},
    {34, 4, 16, Tipo::NoMetal},   {35, 4, 17, Tipo::NoMetal},   {36, 4, 18, Tipo::GasNoble},
    {37, 5, 1, Tipo::Metal},      {38, 5, 2, Tipo::Metal},      {39, 5, 3, Tipo::Metal},
    {40, 5, 4, Tipo::Metal},      {41, 5, 5, Tipo::Metal},      {42, 5, 6, Tipo::Metal},
    {43, 5, 7, Tipo::Metal},      {44, 5, 8, Tipo::Metal},      {45, 5, 9, Tipo::Metal},
    {46, 5, 10, Tipo::Metal},     {47, 5, 11, Tipo::Metal},     {48, 5, 12, Tipo::Metal},
    {49, 5, 13, Tipo::Metal},     {50, 5, 14, Tipo::Metal},     {51, 5, 15, Tipo::Semimetal},
    {52, 5, 16, Tipo::Semimetal}, {53, 5, 17, Tipo::NoMetal},   {54, 5, 18, Tipo::GasNoble},
    {55, 6, 1, Tipo::Metal},      {56, 6, 2, Tipo::Metal},      {57, 8, 4, Tipo::Metal},
    {58, 8, 5, Tipo::Metal},      {59, 8, 6, Tipo::Metal},      {60, 8, 7, Tipo::Metal},
    {61, 8, 8, Tipo::Metal},      {62, 8, 9, Tipo::Metal},      {63, 8, 10, Tipo::Metal},
    {64, 8, 11, Tipo::Metal},     {65, 8, 12, Tipo::Metal},     {66, 8, 13, Tipo::Metal},
    {67, 8, 14, Tipo::Metal},     {68, 8, 15, Tipo::Metal},     {69, 8, 16, Tipo::Metal},
    {70, 8, 17, Tipo::Metal},     {71, 8, 18, Tipo::Metal},     {72, 6, 4, Tipo::Metal},
    {73, 6, 5, Tipo::Metal},      {74, 6, 6, Tipo::Metal},      {75, 6, 7, Tipo::Metal},
    {76, 6, 8, Tipo::Metal},      {77, 6, 9, Tipo::Metal},      {78, 6, 10, Tipo::Metal},
    {79, 6, 11, Tipo::Metal},     {80, 6, 12, Tipo::Metal},     {81, 6, 13, Tipo::Metal},
    {82, 6, 14, Tipo::Metal},     {83, 6, 15, Tipo::Metal},     {84, 6, 16, Tipo::Semimetal},
    {85, 6, 17, Tipo::NoMetal},   {86, 6, 18, Tipo::GasNoble},  {87, 7, 1, Tipo::Metal},
    {88, 7, 2, Tipo::Metal},      {89, 9, 4, Tipo::Metal},      {90, 9, 5, Tipo::Metal},
    {91, 9, 6, Tipo::Metal},      {92, 9, 7, Tipo::Metal},      {93, 9, 8, Tipo::Metal},
    {94, 9, 9, Tipo::Metal},      {95, 9, 10, Tipo::Metal},     {96, 9, 11, Tipo::Metal},
    {97, 9, 12, Tipo::Metal},     {98, 9, 13, Tipo::Metal},     {99, 9, 14, Tipo::Metal},
    {100, 9, 15, Tipo::Metal},    {101, 9, 16, Tipo::Metal},    {102, 9, 17, Tipo::Metal},
    {103, 9, 18, Tipo::Metal},    {104, 7, 4, Tipo::Metal},     {105, 7, 5, Tipo::Metal},
    {106, 7, 6, Tipo::Metal},     {107, 7, 7, Tipo::Metal},     {108, 7, 8, Tipo::Metal},
    {109, 7, 9, Tipo::Metal},     {110, 7, 10, Tipo::Metal},    {111, 7, 11, Tipo::Metal},
    {112, 7, 12, Tipo::Metal},    {114, 7, 14, Tipo::Metal},
}};

constexpr int izquierdaTabla = 360;
constexpr int arribaTabla = 960;
constexpr int pasoColumna = 480;
constexpr int pasoFila = 360;
constexpr int anchoCelda = 495;
constexpr int altoCelda = 375;
constexpr int arribaLantanidos = 3720;
constexpr int arribaActinidos = 4080;

} // namespace

const std::array<Celda, CeldasEnTabla> &Celdas()
{
    return celdas;
}

const Celda *BuscarCelda(int numero)
{
    // Element 113 has no cell: 114 stands where 113 would.
    if (numero >= 1 && numero <= 112)
        return &celdas[static_cast<std::size_t>(numero - 1)];
    if (numero == 114)
        return &celdas.back();
    return nullptr;
}

QRect RectanguloCelda(int fila, int columna)
{
    int arriba = arribaTabla + pasoFila * (fila - 1);
    if (fila == FilaLantanidos)
        arriba = arribaLantanidos;
    else if (fila == FilaActinidos)
        arriba = arribaActinidos;
    return {izquierdaTabla + pasoColumna * (columna - 1), arriba, anchoCelda, altoCelda};
}

QRect RectanguloCelda(const Celda &celda)
{
    return RectanguloCelda(celda.fila, celda.columna);
}
