#include "ArchivoIdioma.h"

#include "Ajustes.h"

#include <QDir>

QString RutaArchivo(const QString &nombre)
{
    QString carpeta = CarpetaPrograma();
    if (!carpeta.endsWith(QDir::separator()) && !carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    return carpeta + nombre;
}

bool CargarArchivoIdioma(const QString &)
{
    return false;
}
