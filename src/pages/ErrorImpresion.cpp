#include "ErrorImpresion.h"

#include "language/Catalogo.h"

#include <QDir>

ErrorImpresion ErrorImpresion::NoEsNumero()
{
    return {13, Textos[TextoError::NoEsNumero]};
}

ErrorImpresion ErrorImpresion::Desbordamiento()
{
    return {6, Textos[TextoError::Desbordamiento]};
}

ErrorImpresion ErrorImpresion::SinImpresora()
{
    return {484, Textos[TextoError::SinImpresora]};
}

ErrorImpresion ErrorImpresion::Impresora()
{
    return {482, Textos[TextoError::Impresora]};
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
