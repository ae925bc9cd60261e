#include "ErrorImpresion.h"

#include "language/Catalogo.h"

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

QString MensajeErrorImpresion(const ErrorImpresion &error)
{
    return Textos[174] + QLatin1Char(' ') + QString::number(error.numero) + QStringLiteral("\r\n\r\n") +
           error.descripcion;
}
