#pragma once

#include <array>
#include <cstdint>

// The three fixed orders of the 113 elements. They are data: the system never
// sorts, and the order by name is the Spanish one in every language.

enum CriterioOrden : std::uint8_t { PorNumero = 1, PorGrupo = 2, PorNombre = 3 };

using Orden = std::array<std::uint8_t, 113>;

// The order of a criterion, or nullptr for a code other than 1, 2 or 3.
const Orden *OrdenDe(int criterio);
