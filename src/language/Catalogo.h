#pragma once

#include "modIdiomaEspañol.h"

#include <QString>

#include <algorithm>
#include <array>

// The text catalogue of the current language. Every entry is empty when the
// program starts; only the language layer writes it, everyone else reads it.
// Indexes as language files number them: names 1 to 114, messages 1 to 8,
// texts 1 to 178 and then the optional texts of the built-in set.

constexpr int UltimoElemento = 114;
constexpr int UltimoTextoFijo = 178;
constexpr int UltimoTexto = std::max(UltimoTextoFijo, UltimoOpcional(TextosOpcionales));
constexpr int UltimoMensaje = 8;

extern std::array<QString, UltimoElemento + 1> NombresElementos;
extern std::array<QString, UltimoTexto + 1> Textos;
extern std::array<QString, UltimoMensaje + 1> Mensajes;
extern QString TextoColaborar;
