#include "Fuentes.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A design face, the installed face drawn for it and a narrower face of the
// same height for captions that would not fit (none for the serif face,
// whose captions only get smaller). Liberation Serif and Liberation Sans have
// the letter widths of Times New Roman and Arial. The windows were laid out
// in a sans-serif bitmap face: Liberation Sans, unsmoothed at its sizes,
// draws those captions as wide on the whole, a couple of pixels either way
// each (its bold about a twentieth narrower), closer than the other
// stand-ins Debian packages for it. The face packaged as Verdana's twin has
// DejaVu Sans's widths letter for letter and fewer scripts. Every face here
// draws Cyrillic and Greek as well.
struct Sustituta
{
    const char *disenada;
    const char *instalada;
    const char *estrecha;
};

constexpr Sustituta sustitutas[] = {
    {"Times New Roman", "Liberation Serif", nullptr},
    {"Arial", "Liberation Sans", "Liberation Sans Narrow"},
    {"MS Sans Serif", "Liberation Sans", "Liberation Sans Narrow"},
    {"Verdana", "DejaVu Sans", "Liberation Sans Narrow"},
};

constexpr char caraDeMapaDeBits[] = "MS Sans Serif";

// Whether a face is installed, asked of the font database once per face.
bool instalada(const QString &cara)
{
    static QHash<QString, bool> vistas;
    const auto v = vistas.constFind(cara);
    return v != vistas.cend() ? *v : *vistas.insert(cara, QFontDatabase::hasFamily(cara));
}

// The narrow face of a design face (named as designed or as installed),
// when it is installed; otherwise the face itself.
QString caraEstrecha(const QString &familia)
{
    for (const Sustituta &s : sustitutas)
        if ((familia == QLatin1String(s.disenada) || familia == QLatin1String(s.instalada)) && s.estrecha &&
            instalada(QString::fromLatin1(s.estrecha)))
            return QString::fromLatin1(s.estrecha);
    return familia;
}

// The pixels a text takes across: a width with a fraction of a pixel may
// start anywhere within its first pixel, as a centred line does.
int pixeles(qreal ancho)
{
    return static_cast<int>(std::ceil(ancho)) + (std::floor(ancho) != ancho ? 1 : 0);
}

QRectF medida(const QFont &letra, const QString &texto, const QSize &sitio, bool envolver)
{
    const QFontMetricsF fm(letra);
    if (envolver)
        return fm.boundingRect(QRectF(QPointF(0, 0), sitio), Qt::TextWordWrap, texto);
    qreal mayor = 0;
    for (const QString &linea : texto.split(QLatin1Char('\n')))
        mayor = std::max(mayor, fm.horizontalAdvance(linea));
    return {0, 0, mayor, 0};
}

// f a pixel smaller at a time, from tamano (included or not) down to the
// fraction of it given as parts of twelve.
void menores(QList<QFont> &lista, QFont f, int tamano, bool incluido, int doceavos)
{
    for (int p = incluido ? tamano : tamano - 1; tamano > 0 && 12 * p >= doceavos * tamano; --p) {
        f.setPixelSize(p);
        lista << f;
    }
}

} // namespace

QFont Fuente(const QString &familia, double puntos, bool negrita)
{
    // Asked for by the installed face's name: asked for by the design name,
    // the font system first looks for stand-ins, once per face and size.
    QFont f(FamiliaInstalada(familia));
    f.setPixelSize(static_cast<int>(std::lround(puntos * 96.0 / 72.0)));
    f.setBold(negrita);
    // The installed faces hold every letter of the 8-bit code page that texts
    // come in: no other face is looked for to stand in for a missing one,
    // which spares the font system a search per face.
    // The bitmap face's stand-in is drawn crisp where a pixel is a device
    // pixel. Where a pixel has more of them, fully hinted glyphs snapped to
    // whole device pixels space letters unevenly ("IDIOM A"): it is smoothed
    // there, its shapes hinted only up and down, which keeps the spacing.
    const bool mapaDeBits = familia == QLatin1String(caraDeMapaDeBits);
    if (mapaDeBits && (!qGuiApp || qGuiApp->devicePixelRatio() == 1)) {
        f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
        f.setHintingPreference(QFont::PreferFullHinting);
    } else {
        f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
        if (mapaDeBits)
            f.setHintingPreference(QFont::PreferVerticalHinting);
    }
    return f;
}

void PrepararFuentes()
{
    for (const Sustituta &s : sustitutas)
        QFont::insertSubstitution(QString::fromLatin1(s.disenada), QString::fromLatin1(s.instalada));
}

QString FamiliaInstalada(const QString &nombre)
{
    for (const Sustituta &s : sustitutas)
        if (nombre == QLatin1String(s.disenada))
            return QString::fromLatin1(s.instalada);
    return nombre;
}

bool TextoCabe(const QFont &letra, const QString &texto, const QSize &sitio, bool envolver)
{
    const QRectF r = medida(letra, texto, sitio, envolver);
    if (pixeles(r.width()) > sitio.width())
        return false;
    return !envolver || r.height() - QFontMetricsF(letra).descent() <= sitio.height();
}

int Exceso(const QFont &letra, const Medida &m)
{
    if (TextoCabe(letra, m.texto, m.sitio, m.envolver))
        return 0;
    const QRectF r = medida(letra, m.texto, m.sitio, m.envolver);
    const int ancho = pixeles(r.width()) - m.sitio.width();
    const int alto =
        m.envolver ? static_cast<int>(std::ceil(r.height() - QFontMetricsF(letra).descent())) - m.sitio.height() : 0;
    return std::max({ancho, alto, 1});
}

QList<QFont> LetrasPosibles(const QFont &disenada)
{
    QList<QFont> lista{disenada};
    const int tamano = disenada.pixelSize();
    QFont estrecha = disenada;
    estrecha.setFamily(caraEstrecha(disenada.family()));
    if (estrecha.family() == disenada.family()) {
        menores(lista, disenada, tamano, false, 9);
        return lista;
    }
    menores(lista, disenada, tamano, false, 10);
    // Unsmoothed, the narrow face loses letters' shapes: it is smoothed.
    estrecha.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    estrecha.setHintingPreference(QFont::PreferDefaultHinting);
    menores(lista, estrecha, tamano, true, 9);
    return lista;
}

QFont LetraQueCabe(const QFont &disenada, const QList<Medida> &medidas)
{
    QFont mejor = disenada;
    int menor = std::numeric_limits<int>::max();
    for (const QFont &f : LetrasPosibles(disenada)) {
        int peor = 0;
        for (const Medida &m : medidas)
            if ((peor = std::max(peor, Exceso(f, m))) >= menor)
                break;
        if (peor == 0)
            return f;
        if (peor < menor) {
            menor = peor;
            mejor = f;
        }
    }
    return mejor;
}

QFont LetraQueCabe(const QFont &disenada, const QString &texto, const QSize &sitio, bool envolver)
{
    return LetraQueCabe(disenada, QList<Medida>{{texto, sitio, envolver}});
}

QStringList CarasDelPrograma()
{
    QStringList caras;
    for (const Sustituta &s : sustitutas)
        for (const char *cara : {s.instalada, s.estrecha})
            if (cara && !caras.contains(QLatin1String(cara)) && instalada(QString::fromLatin1(cara)))
                caras << QString::fromLatin1(cara);
    return caras;
}

QList<char32_t> LetrasSinCara(const QString &texto)
{
    static const QList<QRawFont> caras = [] {
        QList<QRawFont> lista;
        for (const QString &cara : CarasDelPrograma())
            lista << QRawFont::fromFont(QFont(cara));
        return lista;
    }();
    QList<char32_t> sinCara;
    for (const char32_t c : texto.toUcs4())
        if (!sinCara.contains(c) &&
            std::none_of(caras.cbegin(), caras.cend(), [c](const QRawFont &f) { return f.supportsCharacter(c); }))
            sinCara << c;
    return sinCara;
}
