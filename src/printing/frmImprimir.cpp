#include "frmImprimir.h"

#include "shell/modGraficos.h"

frmImprimir::frmImprimir()
    : Ventana(QStringLiteral("frmImprimir"), 9480, 4530, false)
{}

void frmImprimir::Cargar()
{
    DarForma(this, 303, 614);
}
