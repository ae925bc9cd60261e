/*
 * Builds the language window under its own name and shapes it when it is loaded.
 */
#include "frmSeleccionarIdioma.h"

#include "shell/modGraficos.h"

frmSeleccionarIdioma::frmSeleccionarIdioma()
    : Ventana(QStringLiteral("frmSeleccionarIdioma"), 5280, 4320, false)
{
}

void frmSeleccionarIdioma::Cargar()
{
    DarForma(this, 288, 335);
}
