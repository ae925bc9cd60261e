#include "ArchivoIdioma.h"

#include "Ajustes.h"
#include "Catalogo.h"
#include "Perfil.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString seccionCabecera = QStringLiteral("LANGUAGE");

// A bare file name: no folder above, beside or below the program's own.
bool esNombreSimple(const QString &nombre)
{
    return !nombre.isEmpty() && !nombre.contains(QLatin1Char('/')) && !nombre.contains(QLatin1Char('\\')) &&
           !nombre.contains(QLatin1String("..")) && nombre != QLatin1String(".");
}

// Where language files are looked for, in this order.
QStringList carpetas()
{
    return {CarpetaPrograma(), CarpetaUsuario()};
}

// A regular file of exactly that bare name directly in the folder. The
// folder's own spelling decides, on file systems that ignore case too.
bool estaEn(const QString &carpeta, const QString &nombre)
{
    const QDir dir(carpeta);
    return QFileInfo(dir.filePath(nombre)).isFile() &&
           dir.entryList(QDir::Files | QDir::Hidden, QDir::NoSort).contains(nombre, Qt::CaseSensitive);
}

template <std::size_t N> void llenar(std::array<QString, N> &destino, const Perfil &perfil, const QString &seccion)
{
    for (std::size_t n = 1; n < N; ++n)
        destino[n] = perfil.Clave(seccion, QString::number(n));
}

} // namespace

QString RutaArchivo(const QString &nombre)
{
    QString carpeta = CarpetaPrograma();
    if (!carpeta.endsWith(QDir::separator()) && !carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    return carpeta + nombre;
}

QString LeerClave(const QString &archivo, const QString &seccion, const QString &clave, const QString &porDefecto)
{
    return Perfil::Leer(archivo).Clave(seccion, clave, porDefecto);
}

void LeerIdioma(const QString &ruta)
{
    const Perfil perfil = Perfil::Leer(ruta);
    llenar(NombresElementos, perfil, QStringLiteral("ELEMENTS"));
    llenar(Textos, perfil, QStringLiteral("STRINGS"));
    llenar(Mensajes, perfil, QStringLiteral("MESSAGES"));
    TextoColaborar = perfil.Clave(seccionCabecera, QStringLiteral("Collaborate"));
}

CabeceraIdioma LeerCabecera(const QString &nombre)
{
    const QString ruta = BuscarArchivoIdioma(nombre);
    if (ruta.isEmpty())
        return {};
    const Perfil perfil = Perfil::Leer(ruta);
    const auto clave = [&](const char *c) { return perfil.Clave(seccionCabecera, QLatin1String(c)); };
    return {clave("LanguageName"), clave("Translatedby"), clave("Date"), clave("Comments"), clave("Waiting")};
}

QString BuscarArchivoIdioma(const QString &nombre)
{
    if (!esNombreSimple(nombre))
        return {};
    for (const QString &carpeta : carpetas())
        if (estaEn(carpeta, nombre))
            return QDir(carpeta).filePath(nombre);
    return {};
}

bool ExisteArchivoIdioma(const QString &nombre)
{
    return !BuscarArchivoIdioma(nombre).isEmpty();
}

bool CargarArchivoIdioma(const QString &nombre)
{
    const QString ruta = BuscarArchivoIdioma(nombre);
    if (ruta.isEmpty())
        return false;
    LeerIdioma(ruta);
    return true;
}

QStringList ArchivosIdioma()
{
    QStringList nombres;
    for (const QString &carpeta : carpetas()) {
        const QDir dir(carpeta, QStringLiteral("ZX*.lng"), QDir::NoSort, QDir::Files);
        for (const QString &n : dir.entryList())
            if (esNombreSimple(n) && !nombres.contains(n, Qt::CaseSensitive))
                nombres << n;
    }
    std::sort(nombres.begin(), nombres.end(), [](const QString &a, const QString &b) {
        const int r = a.compare(b, Qt::CaseInsensitive);
        return r != 0 ? r < 0 : a < b;
    });
    return nombres;
}
