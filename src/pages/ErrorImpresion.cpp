#include "ErrorImpresion.h"

#include "language/Catalogo.h"

#include <QDir>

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

ErrorImpresion ErrorImpresion::SinServidor()
{
    return {1001, Textos[221]};
}

ErrorImpresion ErrorImpresion::CarpetaTemporal(const QString &carpeta)
{
    return {1002, Textos[222] + QStringLiteral("\r\n") + QDir::toNativeSeparators(carpeta)};
}

ErrorImpresion ErrorImpresion::FueraDelPapel()
{
    return {1003, Textos[223]};
}

QString MensajeErrorImpresion(const ErrorImpresion &error)
{
    return Textos[174] + QLatin1Char(' ') + QString::number(error.numero) + QStringLiteral("\r\n\r\n") +
           error.descripcion;
}
