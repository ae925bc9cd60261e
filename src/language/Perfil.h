#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

// How the text of a profile file is written: UTF-16 in either byte order or
// UTF-8 when the file begins with that encoding's byte-order mark; otherwise
// UTF-8 when every byte sequence in it is valid UTF-8 and at least one byte is
// not ASCII; otherwise the western 8-bit code page, Windows-1252.
enum class Codificacion { Windows1252, Utf8, Utf8ConMarca, Utf16LE, Utf16BE };

// A profile (INI) file: a line "[name]" opens a section, a line "key=value"
// inside a section gives a key its value. Sections and keys are matched
// without regard to case; a value loses the blanks at both ends and one pair
// of quotes (" or ') that wholly encloses it. Lines before the first section
// belong to none and are never read. The first section of a name is the one
// read: a later section of the same name is passed over, keys and all. A key
// repeated keeps its first value; a line ends at a line feed, a carriage
// return or a NUL. It does not check that a file is a language file: anything
// it cannot make sense of reads as missing keys.
//
// Text that cannot be decoded reads as U+FFFD: a byte sequence that is not
// UTF-8 in a file marked as UTF-8, and a lone surrogate in UTF-16. The odd
// last byte of a UTF-16 file is not read.
//
// A reading keeps only the keys it is asked for, so what it holds is bounded
// by the question, not by the file, and it stops as soon as none of them can
// still be found. A file of more than TamanoMaximo characters reads as empty.
class Perfil
{
public:
    // The keys to keep, by section, every name case-folded.
    using Pedido = QHash<QString, QSet<QString>>;

    // In characters (UTF-16 units, the byte-order mark left out) whatever the
    // encoding: 4 MB of Windows-1252, 8 MB of UTF-16.
    static constexpr qint64 TamanoMaximo = 4 * 1024 * 1024;

    // A missing or unreadable file, or anything that is not a regular file,
    // reads as a file without sections.
    static Perfil Leer(const QString &ruta, const Pedido &pedido);
    static Perfil DesdeBytes(QByteArrayView bytes, const Pedido &pedido);

    // True when ruta is a regular file of no more than TamanoMaximo
    // characters. It opens the file only when its size in bytes cannot tell.
    static bool DentroDelTamano(const QString &ruta);

    // A line that names a section or, after the first section, gives a key a
    // value, as the reader sees it.
    struct Renglon
    {
        qsizetype numero = 0; // from 1, as an editor numbers lines
        QString seccion;      // as written, without the brackets; a key's section
        QString clave;        // as written; empty on a section's line
        QString valor;        // without the blanks and quotes the reader drops, never cut
        bool leido = false;   // read: the first section of its name, the first value of its key there
    };
    struct Recorrido
    {
        Codificacion codificacion = Codificacion::Windows1252;
        QList<Renglon> renglones;
    };
    // Every such line of the file, in order, for checking a file; nothing
    // when the file is missing, unreadable, not a regular file or of more
    // than TamanoMaximo characters, which reads as a file without sections.
    static std::optional<Recorrido> Recorrer(const QString &ruta);

    // The value of clave in seccion, cut to 254 characters (999 when clave is
    // exactly "Collaborate") and never between the halves of a surrogate
    // pair; porDefecto when there is none or it is empty.
    QString Clave(const QString &seccion, const QString &clave, const QString &porDefecto = QString()) const;

    // The characters of valor that Clave gives for clave: 254 (999 for
    // "Collaborate"), never parting a surrogate pair.
    static qsizetype Largo(const QString &clave);
    static QString Guardado(const QString &clave, QStringView valor);

    // The sections kept, case-folded and sorted.
    QStringList Secciones() const;
    // True when some key kept has a value that is not empty.
    bool TieneTexto() const;
    // How the text was read; Windows1252 for a file that could not be.
    Codificacion CodificacionLeida() const { return m_codificacion; }

private:
    class Lectura;

    static Perfil leer(QIODevice &archivo, const Pedido &pedido);

    QHash<QString, QHash<QString, QString>> m_secciones; // names case-folded, values cut to the longest cut
    Codificacion m_codificacion = Codificacion::Windows1252;
};

// Windows-1252 text to Unicode, every one of the 256 bytes: 0x80 to 0x9F are
// the code page's own letters and signs, the five bytes it leaves unassigned
// become the control characters of the same number.
QString DesdeAnsi(QByteArrayView bytes);
