#include "modOrdenar.h"

namespace {

constexpr Orden porNumero = [] {
    Orden o{};
    for (std::uint8_t i = 0; i < 112; ++i)
        o[i] = static_cast<std::uint8_t>(i + 1);
    o[112] = 114;
    return o;
}();

// The columns of the table from left to right, each from top to bottom, then
// the lanthanide row and the actinide row.
constexpr Orden porGrupo = {
    1,  3,  11, 19, 37, 55, 87,                  // IA
    4,  12, 20, 38, 56, 88,                      // IIA
    21, 39, 57, 89,                              // IIIB
    22, 40, 72, 104,                             // IVB
    23, 41, 73, 105,                             // VB
    24, 42, 74, 106,                             // VIB
    25, 43, 75, 107,                             // VIIB
    26, 44, 76, 108, 27, 45, 77, 109, 28, 46, 78, 110, // VIIIB
    29, 47, 79, 111,                             // IB
    30, 48, 80, 112,                             // IIB
    5,  13, 31, 49, 81,                          // IIIA
    6,  14, 32, 50, 82, 114,                     // IVA
    7,  15, 33, 51, 83,                          // VA
    8,  16, 34, 52, 84,                          // VIA
    9,  17, 35, 53, 85,                          // VIIA
    2,  10, 18, 36, 54, 86,                      // VIIIA
    58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71,
    90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103,
};

// Alphabetical by the built-in Spanish names, accents ignored; krypton
// (Criptón) stands between yttrium and lanthanum.
constexpr Orden porNombre = {89, 13, 95, 51, 18, 33, 85, 16, 56, 4, 97, 83, 107, 5, 35, 48, 20, 98, 6, 58, 55, 30, 40, 17, 27, 29, 24, 96, 66, 105, 99, 68, 21, 50, 38, 63, 100, 9, 15, 87, 64, 31, 32, 72, 108, 2, 1, 26, 67, 49, 77, 39, 36, 57, 103, 3, 71, 12, 25, 109, 101, 80, 42, 60, 10, 93, 41, 28, 7, 102, 79, 76, 8, 46, 47, 78, 82, 94, 84, 19, 59, 61, 91, 88, 86, 75, 45, 37, 44, 104, 62, 106, 34, 14, 11, 81, 73, 43, 52, 65, 22, 90, 69, 112, 110, 114, 111, 92, 23, 74, 54, 53, 70};

} // namespace

const Orden *OrdenDe(int criterio)
{
    switch (criterio) {
    case PorNumero:
        return &porNumero;
    case PorGrupo:
        return &porGrupo;
    case PorNombre:
        return &porNombre;
    default:
        return nullptr;
    }
}
