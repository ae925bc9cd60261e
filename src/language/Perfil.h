#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// A profile (INI) file in the western 8-bit code page: a line "[name]" opens
// a section, a line "key=value" inside a section gives a key its value.
// Sections and keys are matched without regard to case; a value loses the
// blanks at both ends and one pair of quotes (" or ') that wholly encloses
// it. Lines before the first section belong to none and are never read. A key
// repeated keeps its first value; a line ends at a line feed, a carriage
// return or a NUL byte. It does not check that a file is a language file:
// anything it cannot make sense of reads as missing keys.
//
// A reading keeps only the keys it is asked for, so what it holds is bounded
// by the question, not by the file, and it stops as soon as every one of them
// has been found. A file larger than TamanoMaximo reads as empty.
class Perfil
{
public:
    // The keys to keep, by section, every name case-folded.
    using Pedido = QHash<QString, QSet<QString>>;

    static constexpr qint64 TamanoMaximo = 4 * 1024 * 1024;

    // A missing or unreadable file reads as a file without sections.
    static Perfil Leer(const QString &ruta, const Pedido &pedido);
    static Perfil DesdeBytes(QByteArrayView bytes, const Pedido &pedido);

    // The value of clave in seccion, cut to 254 characters (999 when clave is
    // exactly "Collaborate"); porDefecto when there is none or it is empty.
    QString Clave(const QString &seccion, const QString &clave, const QString &porDefecto = QString()) const;

    // The sections kept, case-folded and sorted.
    QStringList Secciones() const;
    // True when some key kept has a value that is not empty.
    bool TieneTexto() const;

private:
    class Lectura;

    QHash<QString, QHash<QString, QByteArray>> m_secciones; // names case-folded, values as read
};

// Windows-1252 text to Unicode, every one of the 256 bytes: 0x80 to 0x9F are
// the code page's own letters and signs, the five bytes it leaves unassigned
// become the control characters of the same number.
QString DesdeAnsi(QByteArrayView bytes);
