#include "Perfil.h"

#include <QFile>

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

} // namespace

QString DesdeAnsi(QByteArrayView bytes)
{
    QString texto = QString::fromLatin1(bytes);
    for (QChar &c : texto)
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = QChar(ansi80a9F[c.unicode() - 0x80]);
    return texto;
}

Perfil Perfil::Leer(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return Perfil();
    return DesdeBytes(archivo.readAll());
}

Perfil Perfil::DesdeBytes(QByteArrayView bytes)
{
    Perfil perfil;
    QHash<QString, QByteArray> *seccion = nullptr;
    qsizetype inicio = 0;
    const qsizetype total = bytes.size();
    while (inicio < total) {
        qsizetype fin = inicio;
        while (fin < total && bytes[fin] != '\n' && bytes[fin] != '\r')
            ++fin;
        perfil.leerLinea(bytes.sliced(inicio, fin - inicio), seccion);
        inicio = fin + 1;
    }
    return perfil;
}

void Perfil::leerLinea(QByteArrayView linea, QHash<QString, QByteArray> *&seccion)
{
    if (const qsizetype nulo = linea.indexOf('\0'); nulo >= 0)
        linea.truncate(nulo);
    linea = linea.trimmed();
    if (linea.startsWith('[')) {
        const qsizetype cierre = linea.indexOf(']');
        const QByteArrayView nombre = linea.sliced(1, (cierre < 0 ? linea.size() : cierre) - 1);
        seccion = &m_secciones[nombreComparable(nombre)];
        return;
    }
    const qsizetype igual = linea.indexOf('=');
    if (!seccion || igual <= 0)
        return;
    const QString clave = nombreComparable(linea.first(igual));
    if (!clave.isEmpty() && !seccion->contains(clave)) {
        // No value is ever read longer than the longest cut.
        const QByteArrayView valor = sinComillas(linea.sliced(igual + 1).trimmed());
        seccion->insert(clave, valor.first(std::min(largoColaborar, valor.size())).toByteArray());
    }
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
