#include "ComprobacionIdioma.h"

#include "Ventanas.h"
#include "language/ComprobarIdioma.h"
#include "language/modIdioma.h"
#include "pages/Fuentes.h"
#include "shell/Ventana.h"

#include <QTextStream>

namespace {

QString nombrarLetras(const QList<char32_t> &letras)
{
    QStringList nombres;
    for (const char32_t c : letras)
        nombres << QStringLiteral("\"%1\" (U+%2)")
                       .arg(QString::fromUcs4(&c, 1))
                       .arg(uint(c), 4, 16, QLatin1Char('0'))
                       .toUpper();
    return nombres.join(QStringLiteral(", "));
}

// The texts the windows, the pages and the message boxes show; the
// messages are read but nothing shows them.
QList<ProblemaIdioma> sinCara(const ComprobacionIdioma &lectura)
{
    QList<ProblemaIdioma> problemas;
    for (const TextoLeido &t : lectura.textos)
        if (t.seccion != QLatin1String("MESSAGES"))
            if (const QList<char32_t> letras = LetrasSinCara(t.valor); !letras.isEmpty())
                problemas.append({ProblemaIdioma::Tipo::SinLetra, t.seccion, t.clave, t.linea, nombrarLetras(letras)});
    return problemas;
}

} // namespace

int ComprobarArchivoIdioma(const QString &ruta, QTextStream &salida, QTextStream &errores)
{
    const std::optional<ComprobacionIdioma> lectura = ComprobarIdioma(ruta);
    if (!lectura) {
        errores << QStringLiteral("zendrix: %1: cannot be read as a language file (missing, unreadable, not a "
                                  "regular file, or of more than %2 characters)\n")
                       .arg(ruta)
                       .arg(Perfil::TamanoMaximo);
        return 2;
    }
    QList<ProblemaIdioma> problemas = lectura->problemas + sinCara(*lectura);
    OrdenarProblemas(problemas);
    salida << QStringLiteral("Encoding: ") << NombreCodificacion(lectura->codificacion) << '\n'
           << QStringLiteral("LanguageName: ") << lectura->nombre << '\n';
    for (const ProblemaIdioma &p : problemas)
        salida << DescribirProblema(p) << '\n';
    if (problemas.isEmpty())
        salida << QStringLiteral("No problems found.\n");
    else
        salida << problemas.size() << (problemas.size() == 1 ? " problem found.\n" : " problems found.\n");
    salida.flush();
    return problemas.isEmpty() ? 0 : 1;
}
