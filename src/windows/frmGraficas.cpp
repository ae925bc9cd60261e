#include "frmGraficas.h"

#include "shell/modGraficos.h"

frmGraficas::frmGraficas()
    : Ventana(QStringLiteral("frmGraficas"), 8220, 5580, false)
{
}

void frmGraficas::Cargar()
{
    DarForma(this, 373, 531);
}
