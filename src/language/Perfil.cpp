#include "Perfil.h"

#include <QFile>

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

QString nombreComparable(QByteArrayView nombre)
{
    return DesdeAnsi(nombre.trimmed()).toCaseFolded();
}

QByteArrayView sinComillas(QByteArrayView valor)
{
    const qsizetype n = valor.size();
    if (n >= 2 && (valor[0] == '"' || valor[0] == '\'') && valor[n - 1] == valor[0])
        return valor.sliced(1, n - 2);
    return valor;
}

qsizetype finDeLinea(QByteArrayView bytes, qsizetype desde)
{
    const auto fin = std::find_if(bytes.begin() + desde, bytes.end(), [](char c) { return c == '\n' || c == '\r'; });
    return fin - bytes.begin();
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

    bool Terminada() const { return m_faltan == 0; }

    // Reads the lines of bytes that a line end closes, the first of them
    // searched for its end from mirado on (what comes before holds none), and
    // stops as soon as the reading is done; returns where the first line not
    // read begins.
    qsizetype Lineas(QByteArrayView bytes, qsizetype mirado = 0)
    {
        qsizetype inicio = 0;
        for (qsizetype fin = finDeLinea(bytes, mirado); fin < bytes.size() && !Terminada();
             fin = finDeLinea(bytes, inicio)) {
            linea(bytes.sliced(inicio, fin - inicio));
            inicio = fin + 1;
        }
        return inicio;
    }

    // The last line, which no line end closes.
    void Final(QByteArrayView linea_)
    {
        if (!Terminada() && !linea_.isEmpty())
            linea(linea_);
    }

    Perfil perfil;

private:
    void linea(QByteArrayView texto);

    const Pedido &m_pedido;
    qsizetype m_faltan = 0;
    QString m_seccion;                       // the section being read
    const QSet<QString> *m_claves = nullptr; // the keys asked for in it, if any
};

void Perfil::Lectura::linea(QByteArrayView texto)
{
    if (const qsizetype nulo = texto.indexOf('\0'); nulo >= 0)
        texto.truncate(nulo);
    texto = texto.trimmed();
    if (texto.startsWith('[')) {
        const qsizetype cierre = texto.indexOf(']');
        const QString nombre = nombreComparable(texto.sliced(1, (cierre < 0 ? texto.size() : cierre) - 1));
        const auto pedida = m_pedido.constFind(nombre);
        m_claves = pedida == m_pedido.cend() ? nullptr : &*pedida;
        m_seccion = m_claves ? nombre : QString();
        return;
    }
    const qsizetype igual = texto.indexOf('=');
    if (!m_claves || igual <= 0)
        return;
    const QString clave = nombreComparable(texto.first(igual));
    if (!m_claves->contains(clave))
        return;
    QHash<QString, QByteArray> &seccion = perfil.m_secciones[m_seccion];
    if (!seccion.contains(clave)) {
        // No value is ever kept longer than the longest cut.
        const QByteArrayView valor = sinComillas(texto.sliced(igual + 1).trimmed());
        seccion.insert(clave, valor.first(std::min(largoColaborar, valor.size())).toByteArray());
        --m_faltan;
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

// Read in blocks, so that reading stops where the last key asked for is
// found; only the line being read is held besides the keys kept.
Perfil Perfil::Leer(const QString &ruta, const Pedido &pedido)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly) || archivo.size() > TamanoMaximo)
        return Perfil();
    Lectura lectura(pedido);
    QByteArray pendiente; // the start of a line whose end is not read yet
    qint64 leidos = 0;
    while (!lectura.Terminada()) {
        const qsizetype antes = pendiente.size();
        pendiente.resize(antes + bloque);
        const qint64 n = archivo.read(pendiente.data() + antes, bloque);
        pendiente.resize(antes + std::max<qint64>(n, 0));
        leidos += std::max<qint64>(n, 0);
        if (leidos > TamanoMaximo)
            return Perfil(); // it has grown since it was opened
        if (n <= 0) {
            lectura.Final(pendiente);
            break;
        }
        pendiente.remove(0, lectura.Lineas(pendiente, antes));
    }
    return std::move(lectura.perfil);
}

Perfil Perfil::DesdeBytes(QByteArrayView bytes, const Pedido &pedido)
{
    if (bytes.size() > TamanoMaximo)
        return Perfil();
    Lectura lectura(pedido);
    const qsizetype resto = lectura.Lineas(bytes);
    if (resto < bytes.size())
        lectura.Final(bytes.sliced(resto));
    return std::move(lectura.perfil);
}

QString Perfil::Clave(const QString &seccion, const QString &clave, const QString &porDefecto) const
{
    const auto s = m_secciones.constFind(seccion.toCaseFolded());
    if (s == m_secciones.cend())
        return porDefecto;
    const auto v = s->constFind(clave.toCaseFolded());
    if (v == s->cend() || v->isEmpty())
        return porDefecto;
    // One byte is one character in this code page, so the cut can be made on the bytes.
    const qsizetype largo = clave == QLatin1String("Collaborate") ? largoColaborar : largoMaximo;
    return DesdeAnsi(QByteArrayView(*v).first(std::min(largo, v->size())));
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
        for (const QByteArray &valor : seccion)
            if (!valor.isEmpty())
                return true;
    return false;
}
