#include "frmTabla2.h"

#include "shell/modGraficos.h"

frmTabla2::frmTabla2()
    : Ventana(QStringLiteral("frmTabla2"), 9435, 5715, false)
{
}

void frmTabla2::Cargar()
{
    DarForma(this, 382, 612);
}
