#include "Perfil.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <QSet>

#include <algorithm>
#include <array>

namespace {

// 0x80 to 0x9F of Windows-1252; everything else is the byte's own code point.
constexpr std::array<char16_t, 32> ansi80a9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr qsizetype largoMaximo = 254;
constexpr qsizetype largoColaborar = 999;
constexpr qint64 bloque = 16 * 1024;
// UTF-8 spends at most three bytes on a character (four on a surrogate pair).
constexpr qint64 bytesPorCaracter = 3;

// The blanks a name or value loses at both ends: ASCII white space only.
bool esBlanco(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r' || c == u'\n';
}

QStringView recortar(QStringView texto)
{
    while (!texto.isEmpty() && esBlanco(texto.front()))
        texto = texto.sliced(1);
    while (!texto.isEmpty() && esBlanco(texto.back()))
        texto.chop(1);
    return texto;
}

QString nombreComparable(QStringView nombre)
{
    return recortar(nombre).toString().toCaseFolded();
}

QStringView sinComillas(QStringView valor)
{
    const qsizetype n = valor.size();
    if (n >= 2 && (valor[0] == u'"' || valor[0] == u'\'') && valor[n - 1] == valor[0])
        return valor.sliced(1, n - 2);
    return valor;
}

// The first largo characters of a valid UTF-16 text, one fewer where the
// cut would leave the first half of a surrogate pair.
QStringView cortar(QStringView texto, qsizetype largo)
{
    if (texto.size() <= largo)
        return texto;
    return texto.first(texto[largo - 1].isHighSurrogate() ? largo - 1 : largo);
}

// Every surrogate without its other half becomes U+FFFD.
void repararSustitutos(QString &texto)
{
    if (QStringView(texto).isValidUtf16())
        return;
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            ++i;
        else if (texto[i].isSurrogate())
            texto[i] = QChar::ReplacementCharacter;
}

template <typename Texto> qsizetype finDeLinea(const Texto &texto, qsizetype desde)
{
    const auto fin = std::find_if(texto.begin() + desde, texto.end(), [](auto c) { return c == u'\n' || c == u'\r'; });
    return fin - texto.begin();
}

QByteArrayView vista(const QByteArray &texto)
{
    return texto;
}

QStringView vista(const QString &texto)
{
    return texto;
}

char16_t unidad(char c)
{
    return uchar(c);
}

char16_t unidad(QChar c)
{
    return c.unicode();
}

// The lines of what leerBloque appends to a text (bytes or characters) block
// by block, until it returns false, each handed without its line end to
// linea with the character that ended it (0 for the last, unended), which
// returns false to stop. Only the line being read is held.
template <typename Texto, typename Bloque, typename Linea> void recorrerLineas(Bloque leerBloque, Linea linea)
{
    Texto pendiente; // the start of a line whose end is not read yet
    for (bool mas = true; mas;) {
        const qsizetype mirado = pendiente.size(); // what comes before holds no line end
        mas = leerBloque(pendiente);
        qsizetype inicio = 0;
        for (qsizetype fin = finDeLinea(pendiente, mirado); fin < pendiente.size();
             fin = finDeLinea(pendiente, inicio)) {
            if (!linea(vista(pendiente).sliced(inicio, fin - inicio), unidad(pendiente[fin])))
                return;
            inicio = fin + 1;
        }
        pendiente.remove(0, inicio);
    }
    if (!pendiente.isEmpty())
        linea(vista(pendiente), u'\0');
}

// Numbers lines as an editor does: a line feed, a carriage return or the
// two together end one line.
class Renglones
{
public:
    // The number of a line recorrerLineas hands over with the character that
    // ended it; 0 for the nothing between the two halves of a CR LF.
    qsizetype operator()(bool vacia, char16_t fin)
    {
        const bool segundaMitad = m_trasRetorno && vacia && fin == u'\n';
        m_trasRetorno = fin == u'\r';
        if (segundaMitad)
            return 0;
        return fin == u'\0' ? m_numero : m_numero++;
    }

private:
    qsizetype m_numero = 1;
    bool m_trasRetorno = false;
};

// The bytes of a file from where it stands, no more than were measured.
class Fuente
{
public:
    Fuente(QIODevice &archivo, qint64 bytes)
        : m_archivo(archivo)
        , m_quedan(bytes)
    {}

    // Appends the next block to destino; false when there is none.
    bool operator()(QByteArray &destino)
    {
        const qsizetype antes = destino.size();
        destino.resize(antes + std::min(bloque, m_quedan));
        const qint64 n = m_quedan > 0 ? m_archivo.read(destino.data() + antes, destino.size() - antes) : 0;
        destino.resize(antes + std::max<qint64>(n, 0));
        m_quedan -= std::max<qint64>(n, 0);
        return n > 0;
    }

private:
    QIODevice &m_archivo;
    qint64 m_quedan;
};

bool esAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

QByteArrayView hastaNulo(QByteArrayView linea)
{
    const qsizetype nulo = linea.indexOf('\0');
    return nulo < 0 ? linea : linea.first(nulo);
}

// The first character of a line that is not a blank, or a blank.
char16_t primeroNoBlanco(QByteArrayView linea)
{
    const auto c = std::find_if(linea.begin(), linea.end(), [](char b) { return !esBlanco(QLatin1Char(b)); });
    return c == linea.end() ? u' ' : char16_t(uchar(*c));
}

QStringDecoder decodificadorUtf8()
{
    // Each line on its own, so that a broken sequence never reaches past its
    // line end; a U+FEFF inside the text is a character like any other.
    return QStringDecoder(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

// What a file's first bytes and size say about its text, and what a look at
// the whole of it says where they cannot.
struct Medida
{
    Codificacion codificacion = Codificacion::Windows1252;
    qint64 marca = 0; // bytes of the byte-order mark
    qint64 bytes = 0; // bytes of text behind it
    bool cabe = false;
};

// Whether text that bears no mark is UTF-8 and, when contar, how many
// characters the text holds; reads all of it unless a sequence that is not
// UTF-8 settles both.
qint64 examinarTexto(QIODevice &archivo, Medida &medida, bool contar)
{
    bool ascii = true;
    bool utf8 = true;
    qint64 caracteres = medida.bytes; // one a line end, one a byte where it is not UTF-8
    QStringDecoder decodificador = decodificadorUtf8();
    recorrerLineas<QByteArray>(Fuente(archivo, medida.bytes), [&](QByteArrayView linea, char16_t) {
        if (medida.marca == 0 && !linea.isValidUtf8())
            return utf8 = false;
        ascii = ascii && esAscii(linea);
        if (contar)
            caracteres += QString(decodificador.decode(linea)).size() - linea.size();
        return true;
    });
    if (medida.marca == 0 && utf8 && !ascii)
        medida.codificacion = Codificacion::Utf8;
    return medida.codificacion == Codificacion::Windows1252 ? medida.bytes : caracteres;
}

Medida medir(QIODevice &archivo)
{
    Medida medida;
    const QByteArray inicio = archivo.peek(3);
    if (inicio.startsWith("\xFF\xFE") || inicio.startsWith("\xFE\xFF")) {
        medida.codificacion = inicio[0] == '\xFF' ? Codificacion::Utf16LE : Codificacion::Utf16BE;
        medida.marca = 2;
    } else if (inicio.startsWith("\xEF\xBB\xBF")) {
        medida.codificacion = Codificacion::Utf8ConMarca;
        medida.marca = 3;
    }
    medida.bytes = std::max<qint64>(archivo.size() - medida.marca, 0);
    const bool utf16 = medida.marca == 2;
    if (utf16)
        medida.cabe = medida.bytes / 2 <= Perfil::TamanoMaximo;
    else if (medida.bytes > bytesPorCaracter * Perfil::TamanoMaximo)
        medida.cabe = false;
    else if (medida.marca == 0 || medida.bytes > Perfil::TamanoMaximo)
        medida.cabe = archivo.seek(medida.marca) &&
                      examinarTexto(archivo, medida, medida.bytes > Perfil::TamanoMaximo) <= Perfil::TamanoMaximo;
    else
        medida.cabe = true;
    return medida;
}

// What a line says: the name of a section, or a key and its value (without
// the blanks at both ends and a pair of quotes that wholly encloses it,
// uncut); nothing for any other line.
struct Contenido
{
    enum Tipo { Otro, Seccion, Clave } tipo = Otro;
    QStringView nombre;
    QStringView valor;
};

Contenido analizar(QStringView texto)
{
    texto = recortar(texto);
    if (texto.startsWith(u'[')) {
        const qsizetype cierre = texto.indexOf(u']');
        return {Contenido::Seccion, recortar(texto.sliced(1, (cierre < 0 ? texto.size() : cierre) - 1)), {}};
    }
    const qsizetype igual = texto.indexOf(u'=');
    if (igual <= 0)
        return {};
    return {Contenido::Clave, recortar(texto.first(igual)), sinComillas(recortar(texto.sliced(igual + 1)))};
}

// The lines of the text behind the mark, decoded, each handed with its number
// to linea, which returns false to stop. A line of 8-bit text is decoded only
// when atiende says its first character other than a blank may matter.
template <typename Atiende, typename Linea>
void recorrerTexto(QIODevice &archivo, const Medida &medida, Atiende atiende, Linea linea)
{
    Fuente fuente(archivo, medida.bytes);
    Renglones renglones;
    if (medida.codificacion == Codificacion::Utf16LE || medida.codificacion == Codificacion::Utf16BE) {
        QStringDecoder utf16(medida.codificacion == Codificacion::Utf16LE ? QStringDecoder::Utf16LE
                                                                          : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::ConvertInitialBom);
        QByteArray bytes;
        const auto leerBloque = [&](QString &destino) {
            bytes.clear();
            const bool mas = fuente(bytes);
            destino += QString(utf16.decode(bytes));
            return mas;
        };
        recorrerLineas<QString>(leerBloque, [&](QStringView texto, char16_t fin) {
            const qsizetype numero = renglones(texto.isEmpty(), fin);
            const qsizetype nulo = texto.indexOf(QChar(0));
            QString util = (nulo < 0 ? texto : texto.first(nulo)).toString();
            repararSustitutos(util);
            return numero == 0 || linea(QStringView(util), numero);
        });
        return;
    }
    QStringDecoder utf8 = decodificadorUtf8();
    const bool esUtf8 = medida.codificacion != Codificacion::Windows1252;
    recorrerLineas<QByteArray>(fuente, [&](QByteArrayView texto, char16_t fin) {
        const qsizetype numero = renglones(texto.isEmpty(), fin);
        texto = hastaNulo(texto);
        if (numero == 0 || !atiende(primeroNoBlanco(texto)))
            return true;
        return linea(QStringView(esUtf8 ? QString(utf8.decode(texto)) : DesdeAnsi(texto)), numero);
    });
}

} // namespace

// One reading: the lines of a file in order, into the keys asked for.
class Perfil::Lectura
{
public:
    explicit Lectura(const Pedido &pedido)
        : m_pedido(pedido)
    {
        for (const QSet<QString> &claves : pedido)
            m_faltan += claves.size();
    }

    // True when none of the keys asked for can still be found.
    bool Terminada() const { return m_faltan == 0; }

    // True when a line whose first character other than a blank is primero
    // can change what is read: a section name, or any line in a section read.
    bool Atiende(char16_t primero) const { return primero == u'[' || m_claves; }

    // A whole line, valid UTF-16, without its line end and what follows a NUL.
    void Linea(QStringView texto);

    Perfil perfil;

private:
    void abrirSeccion(const QString &nombre);

    const Pedido &m_pedido;
    qsizetype m_faltan = 0;
    QSet<QString> m_leidas;                  // the sections asked for that have been opened
    QString m_seccion;                       // the section being read
    const QSet<QString> *m_claves = nullptr; // the keys asked for in it, if any
    qsizetype m_faltanEnSeccion = 0;         // of those, the ones not found yet
};

void Perfil::Lectura::Linea(QStringView texto)
{
    const Contenido dicho = analizar(texto);
    if (dicho.tipo == Contenido::Seccion) {
        abrirSeccion(nombreComparable(dicho.nombre));
        return;
    }
    if (!m_claves || dicho.tipo != Contenido::Clave)
        return;
    const QString clave = nombreComparable(dicho.nombre);
    if (!m_claves->contains(clave))
        return;
    QHash<QString, QString> &seccion = perfil.m_secciones[m_seccion];
    if (!seccion.contains(clave)) {
        // No value is ever kept longer than the longest cut.
        seccion.insert(clave, cortar(dicho.valor, largoColaborar).toString());
        --m_faltan;
        --m_faltanEnSeccion;
    }
}

// A section's keys are read from its first occurrence only: what that one
// lacks can no longer be found once another section begins.
void Perfil::Lectura::abrirSeccion(const QString &nombre)
{
    m_faltan -= m_faltanEnSeccion;
    m_faltanEnSeccion = 0;
    const auto pedida = m_pedido.constFind(nombre);
    const bool leer = pedida != m_pedido.cend() && !m_leidas.contains(nombre);
    m_claves = leer ? &*pedida : nullptr;
    m_seccion = leer ? nombre : QString();
    if (leer) {
        m_leidas.insert(nombre);
        m_faltanEnSeccion = m_claves->size();
    }
}

QString DesdeAnsi(QByteArrayView bytes)
{
    QString texto = QString::fromLatin1(bytes);
    for (QChar &c : texto)
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = QChar(ansi80a9F[c.unicode() - 0x80]);
    return texto;
}

// Measured first, then read in blocks from behind the mark, so that reading
// stops where the last key that can still be found is found.
Perfil Perfil::leer(QIODevice &archivo, const Pedido &pedido)
{
    const Medida medida = medir(archivo);
    if (!medida.cabe || !archivo.seek(medida.marca))
        return Perfil();
    Lectura lectura(pedido);
    lectura.perfil.m_codificacion = medida.codificacion;
    recorrerTexto(
        archivo, medida, [&](char16_t primero) { return lectura.Atiende(primero); },
        [&](QStringView linea, qsizetype) {
            lectura.Linea(linea);
            return !lectura.Terminada();
        });
    return std::move(lectura.perfil);
}

std::optional<Perfil::Recorrido> Perfil::Recorrer(const QString &ruta)
{
    QFile archivo(ruta);
    if (!QFileInfo(ruta).isFile() || !archivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    const Medida medida = medir(archivo);
    if (!medida.cabe || !archivo.seek(medida.marca))
        return std::nullopt;
    Recorrido recorrido{medida.codificacion, {}};
    QString seccion;
    bool leida = false;
    QSet<QString> vistas;       // sections, case-folded
    QSet<QString> clavesLeidas; // of the section being read, case-folded
    recorrerTexto(
        archivo, medida, [](char16_t) { return true; },
        [&](QStringView linea, qsizetype numero) {
            const Contenido dicho = analizar(linea);
            if (dicho.tipo == Contenido::Seccion) {
                seccion = dicho.nombre.toString();
                const QString nombre = nombreComparable(dicho.nombre);
                leida = !vistas.contains(nombre);
                vistas.insert(nombre);
                clavesLeidas.clear();
                recorrido.renglones.append({numero, seccion, QString(), QString(), leida});
            } else if (dicho.tipo == Contenido::Clave && !vistas.isEmpty()) {
                const QString clave = nombreComparable(dicho.nombre);
                const bool primera = !clavesLeidas.contains(clave);
                clavesLeidas.insert(clave);
                recorrido.renglones.append(
                    {numero, seccion, dicho.nombre.toString(), dicho.valor.toString(), leida && primera});
            }
            return true;
        });
    return recorrido;
}

Perfil Perfil::Leer(const QString &ruta, const Pedido &pedido)
{
    QFile archivo(ruta);
    if (!QFileInfo(ruta).isFile() || !archivo.open(QIODevice::ReadOnly))
        return Perfil();
    return leer(archivo, pedido);
}

Perfil Perfil::DesdeBytes(QByteArrayView bytes, const Pedido &pedido)
{
    QByteArray datos = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer archivo(&datos);
    archivo.open(QIODevice::ReadOnly);
    return leer(archivo, pedido);
}

bool Perfil::DentroDelTamano(const QString &ruta)
{
    const QFileInfo info(ruta);
    if (!info.isFile())
        return false;
    if (info.size() <= TamanoMaximo)
        return true; // no encoding spends less than a byte on a character
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) && medir(archivo).cabe;
}

QString Perfil::Clave(const QString &seccion, const QString &clave, const QString &porDefecto) const
{
    const auto s = m_secciones.constFind(seccion.toCaseFolded());
    if (s == m_secciones.cend())
        return porDefecto;
    const auto v = s->constFind(clave.toCaseFolded());
    if (v == s->cend() || v->isEmpty())
        return porDefecto;
    return Guardado(clave, *v);
}

qsizetype Perfil::Largo(const QString &clave)
{
    return clave == QLatin1String("Collaborate") ? largoColaborar : largoMaximo;
}

QString Perfil::Guardado(const QString &clave, QStringView valor)
{
    return cortar(valor, Largo(clave)).toString();
}

QStringList Perfil::Secciones() const
{
    QStringList nombres = m_secciones.keys();
    nombres.sort();
    return nombres;
}

bool Perfil::TieneTexto() const
{
    for (const auto &seccion : m_secciones)
        for (const QString &valor : seccion)
            if (!valor.isEmpty())
                return true;
    return false;
}
