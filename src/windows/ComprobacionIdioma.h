#pragma once

#include <QString>

class QTextStream;

// The check of a language file a translator runs from the command line: the
// encoding and the language's name, then one line per problem (the reader's
// key checks, the characters no face of the program draws, the captions
// that do not fit their room once the file is applied to the five windows,
// loaded hidden as at start-up). 0 when it finds nothing, 1 otherwise, 2
// when the file cannot be read at all, with a line on errores. Needs the
// application object (the offscreen platform serves) and leaves the stored
// language choice as it was.
int ComprobarArchivoIdioma(const QString &ruta, QTextStream &salida, QTextStream &errores);
