#pragma once

// A language file that is mostly sections nobody reads: "[S1]" to "[Sn]",
// each with one key, then what is given. Written in pieces, so that making
// it costs little memory.

#include <QByteArray>
#include <QFile>
#include <QString>

inline bool EscribirArchivoDeSecciones(const QString &ruta, int secciones, const QByteArray &final = {})
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray trozo;
    for (int n = 1; n <= secciones; ++n) {
        trozo += "[S" + QByteArray::number(n) + "]\nk=v\n";
        if (trozo.size() > 60000 || n == secciones) {
            if (f.write(trozo) != trozo.size())
                return false;
            trozo.clear();
        }
    }
    return f.write(final) == final.size();
}
