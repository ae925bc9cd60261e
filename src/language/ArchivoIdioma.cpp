#include "ArchivoIdioma.h"

#include "Ajustes.h"
#include "Catalogo.h"
#include "Perfil.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString seccionCabecera = QStringLiteral("LANGUAGE");

// A bare file name: no folder above, beside or below the program's own.
bool esNombreSimple(const QString &nombre)
{
    return !nombre.isEmpty() && !nombre.contains(QLatin1Char('/')) && !nombre.contains(QLatin1Char('\\')) &&
           !nombre.contains(QLatin1String("..")) && nombre != QLatin1String(".");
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
    if (!ExisteArchivoIdioma(nombre))
        return {};
    const Perfil perfil = Perfil::Leer(RutaArchivo(nombre));
    const auto clave = [&](const char *c) { return perfil.Clave(seccionCabecera, QLatin1String(c)); };
    return {clave("LanguageName"), clave("Translatedby"), clave("Date"), clave("Comments"), clave("Waiting")};
}

bool ExisteArchivoIdioma(const QString &nombre)
{
    if (!esNombreSimple(nombre) || !QFileInfo(RutaArchivo(nombre)).isFile())
        return false;
    // The folder's own spelling decides, on file systems that ignore case too.
    const QStringList presentes = QDir(CarpetaPrograma()).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    return presentes.contains(nombre, Qt::CaseSensitive);
}

bool CargarArchivoIdioma(const QString &nombre)
{
    if (!ExisteArchivoIdioma(nombre))
        return false;
    LeerIdioma(RutaArchivo(nombre));
    return true;
}

QStringList ArchivosIdioma()
{
    const QDir carpeta(CarpetaPrograma(), QStringLiteral("ZX*.lng"), QDir::Name | QDir::IgnoreCase, QDir::Files);
    QStringList nombres = carpeta.entryList();
    nombres.removeIf([](const QString &n) { return !esNombreSimple(n); });
    return nombres;
}
