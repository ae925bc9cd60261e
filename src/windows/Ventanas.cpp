#include "Ventanas.h"

#include "frmGraficas.h"
#include "frmTabla.h"
#include "frmTabla2.h"
#include "frmSeleccionarIdioma.h"
#include "frmImprimir.h"

Ventana *CrearVentana(const QString &nombre)
{
    if (nombre == QLatin1String("frmTabla"))
        return new frmTabla;
    if (nombre == QLatin1String("frmTabla2"))
        return new frmTabla2;
    if (nombre == QLatin1String("frmImprimir"))
        return new frmImprimir;
    if (nombre == QLatin1String("frmGraficas"))
        return new frmGraficas;
    if (nombre == QLatin1String("frmSeleccionarIdioma"))
        return new frmSeleccionarIdioma;
    return nullptr;
}
