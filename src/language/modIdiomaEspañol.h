#pragma once

#include <QString>

// The built-in Spanish texts. Loading them assigns only what the set knows:
// entry 113, the unlisted text numbers and the messages keep what they held.

void CargarIdiomaInterno();

// The collaboration message of the built-in set, with the product's web address.
QString ColaborarEspanol();
