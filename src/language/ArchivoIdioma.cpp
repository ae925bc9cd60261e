#include "ArchivoIdioma.h"

#include "Ajustes.h"
#include "Catalogo.h"
#include "Perfil.h"
#include "modIdiomaEspañol.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

const QString seccionCabecera = QStringLiteral("LANGUAGE");

// A bare file name: no folder above, beside or below the program's own.
bool esNombreSimple(const QString &nombre)
{
    return !nombre.isEmpty() && !nombre.contains(QLatin1Char('/')) && !nombre.contains(QLatin1Char('\\')) &&
           !nombre.contains(QLatin1String("..")) && !nombre.contains(QChar(0)) && nombre != QLatin1String(".");
}

// Where language files are looked for, in this order.
QStringList carpetas()
{
    return {CarpetaPrograma(), CarpetaUsuario()};
}

// A language file of the folder whose path with every link followed is real:
// a regular file no larger than any translation needs that, once every link
// to it is followed, lies directly in that folder.
bool esArchivoIdioma(const QFileInfo &archivo, const QString &real)
{
    if (!archivo.isFile() || !Perfil::DentroDelTamano(archivo.filePath()))
        return false;
    const QString destino = archivo.canonicalFilePath();
    return !destino.isEmpty() && !real.isEmpty() && QFileInfo(destino).absolutePath() == real;
}

// The real path of the language file of exactly that bare name directly in
// the folder, or empty. The folder's own spelling decides, on file systems
// that ignore case too.
QString buscarEn(const QString &carpeta, const QString &nombre)
{
    const QDir dir(carpeta);
    const QFileInfo archivo(dir.filePath(nombre));
    if (!esArchivoIdioma(archivo, dir.canonicalPath()) ||
        !dir.entryList(QDir::Files | QDir::Hidden, QDir::NoSort).contains(nombre, Qt::CaseSensitive))
        return {};
    return archivo.canonicalFilePath();
}

Perfil::Pedido numeradas(std::initializer_list<std::pair<const char *, int>> secciones)
{
    Perfil::Pedido pedido;
    for (const auto &[seccion, ultima] : secciones)
        for (int n = 1; n <= ultima; ++n)
            pedido[QLatin1String(seccion)].insert(QString::number(n));
    return pedido;
}

// The keys of the header the language window shows.
const Perfil::Pedido &pedidoCabecera()
{
    static const Perfil::Pedido pedido{
        {QStringLiteral("language"),
         {QStringLiteral("languagename"), QStringLiteral("translatedby"), QStringLiteral("date"),
          QStringLiteral("comments"), QStringLiteral("waiting")}}};
    return pedido;
}

template <std::size_t N> void llenar(std::array<QString, N> &destino, const Perfil &perfil, const QString &seccion)
{
    for (std::size_t n = 1; n < N; ++n)
        destino[n] = perfil.Clave(seccion, QString::number(n));
}

void llenarCatalogo(const Perfil &perfil)
{
    llenar(NombresElementos, perfil, QStringLiteral("ELEMENTS"));
    llenar(Textos, perfil, QStringLiteral("STRINGS"));
    CompletarOpcionales(Textos, TextosOpcionales);
    llenar(Mensajes, perfil, QStringLiteral("MESSAGES"));
    TextoColaborar = perfil.Clave(seccionCabecera, QStringLiteral("Collaborate"));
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
    const Perfil::Pedido pedido{{seccion.toCaseFolded(), {clave.toCaseFolded()}}};
    return Perfil::Leer(archivo, pedido).Clave(seccion, clave, porDefecto);
}

const Perfil::Pedido &PedidoIdioma()
{
    static const Perfil::Pedido pedido = [] {
        Perfil::Pedido p =
            numeradas({{"elements", UltimoElemento}, {"strings", UltimoTexto}, {"messages", UltimoMensaje}});
        p[QStringLiteral("language")].insert(QStringLiteral("collaborate"));
        return p;
    }();
    return pedido;
}

void LeerIdioma(const QString &ruta)
{
    llenarCatalogo(Perfil::Leer(ruta, PedidoIdioma()));
}

CabeceraIdioma LeerCabecera(const QString &nombre)
{
    const QString ruta = BuscarArchivoIdioma(nombre);
    if (ruta.isEmpty())
        return {};
    const Perfil perfil = Perfil::Leer(ruta, pedidoCabecera());
    const auto clave = [&](const char *c) { return perfil.Clave(seccionCabecera, QLatin1String(c)); };
    return {clave("LanguageName"), clave("Translatedby"), clave("Date"), clave("Comments"), clave("Waiting")};
}

QString BuscarArchivoIdioma(const QString &nombre)
{
    if (!esNombreSimple(nombre))
        return {};
    for (const QString &carpeta : carpetas())
        if (const QString ruta = buscarEn(carpeta, nombre); !ruta.isEmpty())
            return ruta;
    return {};
}

bool ExisteArchivoIdioma(const QString &nombre)
{
    return !BuscarArchivoIdioma(nombre).isEmpty();
}

bool CargarArchivoIdioma(const QString &nombre)
{
    const QString ruta = BuscarArchivoIdioma(nombre);
    return !ruta.isEmpty() && CargarRutaIdioma(ruta);
}

bool CargarRutaIdioma(const QString &ruta)
{
    const Perfil perfil = Perfil::Leer(ruta, PedidoIdioma());
    if (!perfil.TieneTexto())
        return false;
    llenarCatalogo(perfil);
    return true;
}

QStringList ArchivosIdioma()
{
    QStringList nombres;
    for (const QString &carpeta : carpetas()) {
        // "ZX*.lng" in any case, matched here: a name filter would bring in
        // the regular expression engine for this one pattern.
        const QDir dir(carpeta, QString(), QDir::NoSort, QDir::Files);
        const QString real = dir.canonicalPath();
        for (const QFileInfo &archivo : dir.entryInfoList())
            if (const QString n = archivo.fileName();
                n.startsWith(QLatin1String("ZX"), Qt::CaseInsensitive)
                && n.endsWith(QLatin1String(".lng"), Qt::CaseInsensitive) && esNombreSimple(n)
                && esArchivoIdioma(archivo, real) && !nombres.contains(n, Qt::CaseSensitive))
                nombres << n;
    }
    std::sort(nombres.begin(), nombres.end(), [](const QString &a, const QString &b) {
        const int r = a.compare(b, Qt::CaseInsensitive);
        return r != 0 ? r < 0 : a < b;
    });
    return nombres;
}
