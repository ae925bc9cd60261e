// The language file reader under libFuzzer. Each input is read as a language
// file, from its bytes and from a file in the program's folder, and its first
// lines are tried as a file name, a section and a key. What must always hold:
// - reading from bytes and from the file agree, key by key, and on the encoding;
// - no value is longer than 254 characters, 999 for "Collaborate", none holds
//   a line break or a NUL, and every one is valid UTF-16 (no lone surrogate);
// - a file loads exactly when some text can be read from it;
// - checking the file reads what the reader reads: the same encoding, and
//   every text it keeps is the reader's value of that key;
// - no name resolves to a file outside the program's folder or the user's,
//   whatever links, pipes and subfolders those folders hold.
// A failed check aborts, which libFuzzer reports as a crash.
//   fuzz/ejecutar.sh builds and runs it.

#include "language/Ajustes.h"
#include "language/ArchivoIdioma.h"
#include "language/Catalogo.h"
#include "language/ComprobarIdioma.h"
#include "language/Perfil.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

namespace {

void fallo(const char *que, const QString &detalle = QString())
{
    std::fprintf(stderr, "check failed: %s %s\n", que, qPrintable(detalle));
    std::abort();
}

void exigir(bool condicion, const char *que, const QString &detalle = QString())
{
    if (!condicion)
        fallo(que, detalle);
}

struct Carpetas
{
    QTemporaryDir raiz;
    QString programa;
    QString usuario;
    QString archivo; // where each input is written, in the program's folder
};

Carpetas *carpetas = nullptr;

void escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    exigir(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(), "write", ruta);
}

// Both folders hold real files, links out and in, a subfolder, a folder and a
// pipe named like language files; a file beside them is what must never be read.
void prepararCarpetas()
{
    carpetas = new Carpetas;
    exigir(carpetas->raiz.isValid(), "temporary folder");
    const QDir raiz(carpetas->raiz.path());
    carpetas->programa = raiz.filePath(QStringLiteral("programa"));
    carpetas->usuario = raiz.filePath(QStringLiteral("datos/Zendrix"));
    carpetas->archivo = raiz.filePath(QStringLiteral("programa/ZXFuzz.lng"));
    for (const QString &c : {carpetas->programa, carpetas->usuario})
        exigir(raiz.mkpath(c) && raiz.mkpath(c + QStringLiteral("/sub")) &&
                   raiz.mkpath(c + QStringLiteral("/ZXCarpeta.lng")),
               "mkpath");
    const QByteArray fuera("[STRINGS]\n1=fuera\n");
    escribir(raiz.filePath(QStringLiteral("ZXFuera.lng")), fuera);
    escribir(raiz.filePath(QStringLiteral("programa/sub/ZXSub.lng")), fuera);
    escribir(raiz.filePath(QStringLiteral("programa/ZXDentro.lng")), "[STRINGS]\n1=dentro\n");
    escribir(raiz.filePath(QStringLiteral("datos/Zendrix/ZXUsuario.lng")), "[STRINGS]\n1=usuario\n");
    const auto enlace = [&](const char *destino, const char *nombre) {
        exigir(QFile::link(raiz.filePath(QLatin1String(destino)), raiz.filePath(QLatin1String(nombre))), "link",
               nombre);
    };
    enlace("ZXFuera.lng", "programa/ZXEnlace.lng");
    enlace("ZXFuera.lng", "datos/Zendrix/ZXEnlace.lng");
    enlace("programa/ZXDentro.lng", "datos/Zendrix/ZXVecino.lng");
    enlace("programa/ZXDentro.lng", "programa/ZXOtro.lng");
    enlace("programa/sub/ZXSub.lng", "programa/ZXBajo.lng");
    exigir(::mkfifo(QFile::encodeName(raiz.filePath(QStringLiteral("programa/ZXTuberia.lng"))).constData(), 0644) == 0,
           "mkfifo");
    qputenv("XDG_DATA_HOME", QFile::encodeName(raiz.filePath(QStringLiteral("datos"))));
    PonerCarpetaPrograma(carpetas->programa);
    exigir(CarpetaUsuario() == carpetas->usuario, "user's folder", CarpetaUsuario());
}

void comprobarValor(const QString &valor, qsizetype largo, const QString &donde)
{
    exigir(valor.size() <= largo, "value too long", donde);
    exigir(QStringView(valor).isValidUtf16(), "a lone surrogate in a value", donde);
    for (const QChar c : valor)
        exigir(c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QChar(0), "line break or NUL in a value",
               donde);
}

// Every key of the catalogue reads the same from bytes and from the file.
void compararLecturas(const Perfil &desdeBytes, const Perfil &desdeArchivo)
{
    exigir(desdeBytes.Secciones() == desdeArchivo.Secciones(), "sections differ");
    exigir(desdeBytes.TieneTexto() == desdeArchivo.TieneTexto(), "text differs");
    exigir(desdeBytes.CodificacionLeida() == desdeArchivo.CodificacionLeida(), "encodings differ");
    for (auto s = PedidoIdioma().cbegin(); s != PedidoIdioma().cend(); ++s)
        for (const QString &clave : s.value()) {
            const QString nombre = clave == QLatin1String("collaborate") ? QStringLiteral("Collaborate") : clave;
            const QString a = desdeBytes.Clave(s.key(), nombre);
            exigir(a == desdeArchivo.Clave(s.key(), nombre), "bytes and file differ",
                   s.key() + QLatin1Char('/') + clave);
            comprobarValor(a, nombre == QLatin1String("Collaborate") ? 999 : 254, s.key() + QLatin1Char('/') + clave);
        }
}

void comprobarCatalogo()
{
    for (const QString &t : NombresElementos)
        comprobarValor(t, 254, QStringLiteral("element name"));
    for (const QString &t : Textos)
        comprobarValor(t, 254, QStringLiteral("text"));
    for (const QString &t : Mensajes)
        comprobarValor(t, 254, QStringLiteral("message"));
    comprobarValor(TextoColaborar, 999, QStringLiteral("collaboration text"));
}

// A name resolves to nothing, or to a file lying directly in one of the two folders.
void comprobarNombre(const QString &nombre)
{
    const QString ruta = BuscarArchivoIdioma(nombre);
    if (ruta.isEmpty())
        return;
    const QString carpeta = QFileInfo(QFileInfo(ruta).canonicalFilePath()).absolutePath();
    exigir(carpeta == QDir(carpetas->programa).canonicalPath() || carpeta == QDir(carpetas->usuario).canonicalPath(),
           "a name resolves outside the folders", nombre + QStringLiteral(" -> ") + ruta);
    exigir(QFileInfo(ruta).isFile(), "a name resolves to something that is not a file", nombre);
}

void compararComprobacion(const Perfil &desdeBytes)
{
    const std::optional<ComprobacionIdioma> c = ComprobarIdioma(carpetas->archivo);
    if (!c) {
        exigir(!desdeBytes.TieneTexto(), "a file read with text cannot be checked");
        return;
    }
    exigir(c->codificacion == desdeBytes.CodificacionLeida(), "check and reader: encodings differ");
    for (const TextoLeido &t : c->textos) {
        const QString donde = t.seccion + QLatin1Char('/') + t.clave;
        exigir(t.linea > 0, "a text without its line", donde);
        // The header's other keys are read for the language window alone.
        if (t.seccion != QLatin1String("LANGUAGE") || t.clave == QLatin1String("Collaborate"))
            exigir(t.valor == desdeBytes.Clave(t.seccion, t.clave), "check and reader: values differ", donde);
    }
}

QString linea(const QList<QByteArray> &lineas, int n)
{
    return QString::fromLatin1(lineas.value(n).left(300));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    prepararCarpetas();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    const QByteArray bytes(reinterpret_cast<const char *>(datos), static_cast<qsizetype>(tamano));
    escribir(carpetas->archivo, bytes);

    const Perfil desdeBytes = Perfil::DesdeBytes(bytes, PedidoIdioma());
    compararLecturas(desdeBytes, Perfil::Leer(carpetas->archivo, PedidoIdioma()));
    compararComprobacion(desdeBytes);

    Textos.fill(QStringLiteral("antes"));
    const bool cargado = CargarArchivoIdioma(QStringLiteral("ZXFuzz.lng"));
    exigir(cargado == desdeBytes.TieneTexto(), "loaded without text, or not loaded with text");
    exigir(cargado || Textos[1] == QLatin1String("antes"), "a file that did not load changed the catalogue");
    comprobarCatalogo();

    const CabeceraIdioma c = LeerCabecera(QStringLiteral("ZXFuzz.lng"));
    for (const QString &t : {c.idioma, c.traductor, c.fecha, c.comentarios, c.esperando})
        comprobarValor(t, 254, QStringLiteral("header"));
    exigir(c.idioma == LeerClave(carpetas->archivo, QStringLiteral("LANGUAGE"), QStringLiteral("LanguageName")),
           "header and key differ");

    // The first lines as a name, a section and a key.
    const QList<QByteArray> lineas = bytes.left(1024).split('\n');
    comprobarNombre(linea(lineas, 0));
    comprobarNombre(QString::fromUtf8(lineas.value(0).left(300)));
    const QString seccion = linea(lineas, 1), clave = linea(lineas, 2);
    const Perfil::Pedido uno{{seccion.toCaseFolded(), {clave.toCaseFolded()}}};
    const QString valor = LeerClave(carpetas->archivo, seccion, clave);
    exigir(valor == Perfil::DesdeBytes(bytes, uno).Clave(seccion, clave), "one key: bytes and file differ");
    comprobarValor(valor, clave == QLatin1String("Collaborate") ? 999 : 254, QStringLiteral("one key"));

    for (const QString &nombre : ArchivosIdioma())
        comprobarNombre(nombre);
    return 0;
}
