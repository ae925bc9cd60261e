#include "ComprobacionIdioma.h"

#include "Ventanas.h"
#include "language/Catalogo.h"
#include "language/ComprobarIdioma.h"
#include "language/modIdioma.h"
#include "pages/Fuentes.h"
#include "shell/LetraAjustada.h"
#include "shell/Ventana.h"

#include <QCoreApplication>
#include <QMap>
#include <QTextStream>

#include <optional>
#include <utility>

namespace {

QString nombrarLetras(const QList<char32_t> &letras)
{
    QStringList nombres;
    for (const char32_t c : letras)
        nombres << QStringLiteral("\"%1\" (U+%2)")
                       .arg(QString::fromUcs4(&c, 1), QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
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

// The key whose text a caption shows: the longest text or element name of
// the catalogue that it holds (a caption may hold a text and a name, as the
// graph's extremes do); nothing for a caption of the program's own.
std::optional<std::pair<QString, int>> claveDe(const QString &rotulo)
{
    std::optional<std::pair<QString, int>> clave;
    qsizetype largo = 0;
    const auto buscar = [&](const auto &catalogo, const QString &seccion) {
        for (std::size_t n = 1; n < catalogo.size(); ++n)
            if (catalogo[n].size() > largo && rotulo.contains(catalogo[n])) {
                largo = catalogo[n].size();
                clave = std::pair(seccion, int(n));
            }
    };
    buscar(Textos, QStringLiteral("STRINGS"));
    buscar(NombresElementos, QStringLiteral("ELEMENTS"));
    return clave;
}

// The captions that do not fit once the file is applied to the five
// windows, one problem per key, naming every place its text does not fit.
QList<ProblemaIdioma> noCaben(const QString &ruta, const ComprobacionIdioma &lectura)
{
    CargarVentana(VentanaPrincipal());
    CargarIdiomaDeRuta(ruta, QString());
    QCoreApplication::processEvents();
    QMap<std::pair<QString, int>, QStringList> sitios;
    for (const Ventana *v : Ventana::Cargadas())
        for (const InformeLetra &informe : InformeLetras(v))
            for (const QString &texto : informe.cortados)
                if (const auto clave = claveDe(texto))
                    if (const QString sitio = v->objectName() + QLatin1Char('/') + informe.control->objectName();
                        !sitios[*clave].contains(sitio))
                        sitios[*clave] << sitio;
    DescargarVentanas();
    QList<ProblemaIdioma> problemas;
    for (auto s = sitios.cbegin(); s != sitios.cend(); ++s) {
        const QString clave = QString::number(s.key().second);
        qsizetype linea = 0;
        for (const TextoLeido &t : lectura.textos)
            if (t.seccion == s.key().first && t.clave == clave)
                linea = t.linea;
        problemas.append({ProblemaIdioma::Tipo::NoCabe, s.key().first, clave, linea,
                          QStringLiteral("its place in ") + s.value().join(QStringLiteral(", "))});
    }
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
    QList<ProblemaIdioma> problemas = lectura->problemas + sinCara(*lectura) + noCaben(ruta, *lectura);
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
