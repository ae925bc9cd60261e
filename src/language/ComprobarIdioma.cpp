#include "ComprobarIdioma.h"

#include "Catalogo.h"
#include "modIdiomaEspañol.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <limits>

namespace {

const QString cabecera = QStringLiteral("LANGUAGE");
const QString elementos = QStringLiteral("ELEMENTS");
const QString textos = QStringLiteral("STRINGS");
const QString mensajes = QStringLiteral("MESSAGES");

// The header's keys as the program names them; the built-in Spanish has a
// text for each (the language window's own before a file is shown).
constexpr std::array clavesCabecera = {"LanguageName", "Translatedby", "Date", "Comments", "Waiting", "Collaborate"};

QString seccionConocida(const QString &escrita)
{
    for (const QString &s : {cabecera, elementos, textos, mensajes})
        if (escrita.compare(s, Qt::CaseInsensitive) == 0)
            return s;
    return {};
}

// A numbered key as the reader asks for it: decimal, no sign, no leading
// zero; 0 for anything else.
int numero(const QString &clave)
{
    bool ok = false;
    const int n = clave.toInt(&ok);
    return ok && n > 0 && QString::number(n) == clave ? n : 0;
}

// The key as the program names it; empty for a key it does not read.
QString claveConocida(const QString &seccion, const QString &clave)
{
    if (seccion == cabecera) {
        for (const char *c : clavesCabecera)
            if (clave.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
                return QLatin1String(c);
        return {};
    }
    const int n = numero(clave);
    const bool lee = seccion == elementos  ? n <= UltimoElemento
                     : seccion == mensajes ? n <= UltimoMensaje
                                           : n <= UltimoTextoFijo || TextoEspanol(n).has_value();
    return n > 0 && lee ? clave : QString();
}

// The built-in Spanish text of a key; nothing where the set has no such key
// or lets a file leave it out (the optional texts).
std::optional<QString> espanolExigido(const QString &seccion, const QString &clave)
{
    if (seccion == cabecera)
        return QStringLiteral("-");
    if (seccion == elementos)
        return NombreEspanol(numero(clave));
    if (seccion == textos && numero(clave) <= UltimoTextoFijo)
        return TextoEspanol(numero(clave));
    return std::nullopt;
}

// Every key a file must have, as the program names it: those of which the
// built-in Spanish has a text that is not empty.
QList<std::pair<QString, QString>> exigidas()
{
    QList<std::pair<QString, QString>> lista;
    for (const char *c : clavesCabecera)
        lista.append({cabecera, QLatin1String(c)});
    for (int n = 1; n <= UltimoElemento; ++n)
        if (!NombreEspanol(n).value_or(QString()).isEmpty())
            lista.append({elementos, QString::number(n)});
    for (int n = 1; n <= UltimoTextoFijo; ++n)
        if (!TextoEspanol(n).value_or(QString()).isEmpty())
            lista.append({textos, QString::number(n)});
    return lista;
}

class Comprobacion
{
public:
    explicit Comprobacion(ComprobacionIdioma &resultado)
        : m_resultado(resultado)
    {}

    void Renglon(const Perfil::Renglon &r)
    {
        const QString seccion = seccionConocida(r.seccion);
        if (r.clave.isEmpty()) {
            if (seccion.isEmpty() && r.leido)
                problema(ProblemaIdioma::Tipo::SeccionDesconocida, r.seccion, QString(), r.numero);
            return;
        }
        if (seccion.isEmpty() || !r.leido)
            return; // told once for its section; a repeated one is not read
        const QString clave = claveConocida(seccion, r.clave);
        if (clave.isEmpty()) {
            problema(ProblemaIdioma::Tipo::Desconocida, seccion, r.clave, r.numero);
            return;
        }
        m_vistas.insert(seccion + QLatin1Char(' ') + clave);
        valor(seccion, clave, r);
    }

    void Faltan()
    {
        for (const auto &[seccion, clave] : exigidas())
            if (!m_vistas.contains(seccion + QLatin1Char(' ') + clave))
                problema(ProblemaIdioma::Tipo::Falta, seccion, clave, 0);
    }

private:
    void valor(const QString &seccion, const QString &clave, const Perfil::Renglon &r)
    {
        const qsizetype largo = Perfil::Largo(clave);
        if (r.valor.isEmpty()) {
            const std::optional<QString> espanol = espanolExigido(seccion, clave);
            if (espanol && !espanol->isEmpty())
                problema(ProblemaIdioma::Tipo::Vacia, seccion, clave, r.numero);
            return;
        }
        if (r.valor.size() > largo)
            problema(ProblemaIdioma::Tipo::Cortada, seccion, clave, r.numero,
                     QStringLiteral("%1 characters, %2 kept").arg(r.valor.size()).arg(largo));
        m_resultado.textos.append({seccion, clave, r.numero, Perfil::Guardado(clave, r.valor)});
        if (seccion == cabecera && clave == QLatin1String("LanguageName"))
            m_resultado.nombre = Perfil::Guardado(clave, r.valor);
    }

    void problema(ProblemaIdioma::Tipo tipo, const QString &seccion, const QString &clave, qsizetype linea,
                  const QString &detalle = QString())
    {
        m_resultado.problemas.append({tipo, seccion, clave, linea, detalle});
    }

    ComprobacionIdioma &m_resultado;
    QSet<QString> m_vistas;
};

} // namespace

std::optional<ComprobacionIdioma> ComprobarIdioma(const QString &ruta)
{
    const std::optional<Perfil::Recorrido> recorrido = Perfil::Recorrer(ruta);
    if (!recorrido)
        return std::nullopt;
    ComprobacionIdioma resultado;
    resultado.codificacion = recorrido->codificacion;
    Comprobacion comprobacion(resultado);
    for (const Perfil::Renglon &r : recorrido->renglones)
        comprobacion.Renglon(r);
    comprobacion.Faltan();
    OrdenarProblemas(resultado.problemas);
    return resultado;
}

void OrdenarProblemas(QList<ProblemaIdioma> &problemas)
{
    std::stable_sort(problemas.begin(), problemas.end(), [](const ProblemaIdioma &a, const ProblemaIdioma &b) {
        return (a.linea == 0 ? std::numeric_limits<qsizetype>::max() : a.linea) <
               (b.linea == 0 ? std::numeric_limits<qsizetype>::max() : b.linea);
    });
}

QString NombreCodificacion(Codificacion codificacion)
{
    switch (codificacion) {
    case Codificacion::Utf8:
        return QStringLiteral("UTF-8");
    case Codificacion::Utf8ConMarca:
        return QStringLiteral("UTF-8 with byte-order mark");
    case Codificacion::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case Codificacion::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case Codificacion::Windows1252:
        break;
    }
    return QStringLiteral("Windows-1252");
}

QString DescribirProblema(const ProblemaIdioma &problema)
{
    QString donde = problema.linea > 0 ? QStringLiteral("line %1: ").arg(problema.linea) : QString();
    donde += QStringLiteral("[%1]").arg(problema.seccion);
    if (!problema.clave.isEmpty())
        donde += QLatin1Char(' ') + problema.clave;
    QString que;
    switch (problema.tipo) {
    case ProblemaIdioma::Tipo::Falta:
        que = QStringLiteral("missing (the built-in Spanish has it)");
        break;
    case ProblemaIdioma::Tipo::Desconocida:
        que = QStringLiteral("not a key the program reads");
        break;
    case ProblemaIdioma::Tipo::SeccionDesconocida:
        que = QStringLiteral("not a section the program reads");
        break;
    case ProblemaIdioma::Tipo::Vacia:
        que = QStringLiteral("empty (the built-in Spanish has a text)");
        break;
    case ProblemaIdioma::Tipo::Cortada:
        que = QStringLiteral("cut (%1)").arg(problema.detalle);
        break;
    case ProblemaIdioma::Tipo::SinLetra:
        que = QStringLiteral("no face of the program draws %1").arg(problema.detalle);
        break;
    case ProblemaIdioma::Tipo::NoCabe:
        que = QStringLiteral("does not fit %1").arg(problema.detalle);
        break;
    }
    return donde + QStringLiteral(": ") + que;
}
