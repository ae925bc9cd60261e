#pragma once

// The language files that ship with the program, by bare name, as the
// source tree holds them; the build places a copy of each next to the program.

#include <QDir>
#include <QStringList>

namespace prueba {

inline QStringList idiomasIncluidos()
{
    return QDir(QStringLiteral(CARPETA_FUENTE_IDIOMAS)).entryList({QStringLiteral("ZX*.lng")}, QDir::Files, QDir::Name);
}

} // namespace prueba
