#pragma once

#include <QString>

#include <array>
#include <span>

// The built-in Spanish texts. Loading them assigns only what the set knows:
// entry 113, the unlisted text numbers and the messages keep what they held.

void CargarIdiomaInterno();

// The collaboration message of the built-in set, with the product's web address.
QString ColaborarEspanol();

// A text numbered from 179 on. A language file may leave it out: where the
// file lacks it or leaves it empty, the catalogue holds the built-in text
// instead of an empty one. The built-in text is Spanish; an entry that has an
// English text as well gives that one to a user whose language is English.
struct TextoOpcional
{
    int numero;
    const char *espanol;          // UTF-8
    const char *ingles = nullptr; // UTF-8; none when Spanish serves everyone
};

// Every optional text, by ascending number, in ranges by what they name:
// 179-199 names of controls for the keyboard and screen readers, 200-219
// tooltips and print error descriptions, 220-239 printing, 240-249 export,
// 250-259 checking a language file. Rows are {number, Spanish, English}; the
// text catalogue is sized from the last number.
inline constexpr std::array<TextoOpcional, 0> TextosOpcionales{};

// The largest number of the table; 0 for none.
constexpr int UltimoOpcional(std::span<const TextoOpcional> tabla)
{
    return tabla.empty() ? 0 : tabla.back().numero;
}

// The built-in text of an optional entry for a file that lacks it: English
// when the entry has one and English comes before Spanish among the user's
// interface languages, Spanish otherwise.
QString TextoIncorporado(const TextoOpcional &texto);

// The Spanish text of every entry of tabla into catalogo, indexed by number.
void PonerOpcionalesEspanol(std::span<QString> catalogo, std::span<const TextoOpcional> tabla);

// The built-in text of every entry of tabla whose place in catalogo is empty.
void CompletarOpcionales(std::span<QString> catalogo, std::span<const TextoOpcional> tabla);
