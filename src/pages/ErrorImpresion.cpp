#include "ErrorImpresion.h"

#include "language/Catalogo.h"

ErrorImpresion ErrorImpresion::NoEsNumero()
{
    return {13, QStringLiteral("El margen no es un número.")};
}

ErrorImpresion ErrorImpresion::Desbordamiento()
{
    return {6, QStringLiteral("Desbordamiento: el margen es demasiado grande.")};
}

ErrorImpresion ErrorImpresion::SinImpresora()
{
    return {484, QStringLiteral("No hay ninguna impresora predeterminada.")};
}

ErrorImpresion ErrorImpresion::Impresora()
{
    return {482, QStringLiteral("La impresora no aceptó el trabajo.")};
}

QString MensajeErrorImpresion(const ErrorImpresion &error)
{
    return Textos[174] + QLatin1Char(' ') + QString::number(error.numero) + QStringLiteral("\r\n\r\n") +
           error.descripcion;
}
