#pragma once

#include "TextosOpcionales.h"

#include <QString>

#include <optional>
#include <span>

// The built-in Spanish texts. Loading them assigns only what the set knows:
// entry 113, the unlisted text numbers and the messages keep what they held.

void CargarIdiomaInterno();

// The built-in Spanish element name or interface text (an optional one
// included) of that number; nothing where the set has none. Text 20 is there,
// empty.
std::optional<QString> NombreEspanol(int numero);
std::optional<QString> TextoEspanol(int numero);

// The language file that ships holding the built-in texts.
QString ArchivoEspanol();

// The collaboration message of the built-in set, with the product's web address.
QString ColaborarEspanol();

// The built-in text of an optional entry for a file that lacks it: English
// when the entry has one and English comes before Spanish among the user's
// interface languages, Spanish otherwise.
QString TextoIncorporado(const TextoOpcional &texto);

// The Spanish text of every entry of tabla into catalogo, indexed by number.
void PonerOpcionalesEspanol(std::span<QString> catalogo, std::span<const TextoOpcional> tabla);

// The built-in text of every entry of tabla whose place in catalogo is empty.
void CompletarOpcionales(std::span<QString> catalogo, std::span<const TextoOpcional> tabla);
