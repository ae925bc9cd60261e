/*
 * Turns export options on the command line into an Exportacion and writes the page it names.
 * OpcionesExportacion declares the options, and LeerExportacion reads and checks them, throwing
 * FalloExportacion with status 2 for any input to mend. Exportar then loads the language, draws
 * the page chosen by pagina onto a PDF or PNG surface inside a QSaveFile, and commits it; failures
 * to write throw status 1. Each word table serves twice: palabrasDe lists it for the help and the
 * error line, and elegir matches a typed value against it.
 */
#include "Exportar.h"

#include "SuperficiePng.h"
#include "catalogue/modIdentificador.h"
#include "language/Ajustes.h"
#include "language/ArchivoIdioma.h"
#include "language/Catalogo.h"
#include "language/modIdioma.h"
#include "pages/ErrorImpresion.h"
#include "pages/PaginaTabla.h"
#include "pages/SuperficiePdf.h"
#include "pages/Twips.h"
#include "pages/modImprimir.h"
#include "shell/Control.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QImageWriter>
#include <QLocale>
#include <QSaveFile>

#include <cmath>
#include <functional>

namespace {

// An option's name, as typed after the two dashes.
namespace Nombre {
// These names are used when declaring, reading and reporting each option, so one change here
// covers all three.
const QString exportar = QStringLiteral("export");
const QString salida = QStringLiteral("output");
const QString elemento = QStringLiteral("element");
const QString propiedad = QStringLiteral("property");
const QString orden = QStringLiteral("order");
const QString filtro = QStringLiteral("filter");
const QString idioma = QStringLiteral("language");
const QString margenes = QStringLiteral("margins");
const QString papel = QStringLiteral("paper");
const QString dpi = QStringLiteral("dpi");
} // namespace Nombre

// A word an option takes and what it stands for.
template <class T> struct Palabra
{
    const char *texto;
    T valor;
};

constexpr Palabra<PaginaExportada> paginas[] = {
    {"sheet", PaginaExportada::Hoja}, {"graph", PaginaExportada::Grafica}, {"table", PaginaExportada::Tabla}};
constexpr Palabra<int> propiedades[] = {
    {"density", GraficaDensidad}, {"mass", GraficaPeso}, {"melting", GraficaFusion}, {"boiling", GraficaEbullicion}};
// Only two orders have a word, so a graph ordered by name cannot be exported.
constexpr Palabra<int> ordenes[] = {{"number", PorNumero}, {"group", PorGrupo}};
// The table window's filter codes.
constexpr Palabra<FiltroTabla> filtros[] = {{"all", 1},   {"solids", 2},    {"liquids", 3},
                                            {"gases", 4}, {"synthetic", 5}, {"none", 6}};
constexpr Palabra<QPageSize::PageSizeId> papeles[] = {
    {"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}, {"A3", QPageSize::A3}};

// Both ends are accepted; leerDpi and the help text read the same bounds.
constexpr int dpiMenor = 10;
constexpr int dpiMayor = 1200;

// Joins the words with '|', as "sheet|graph|table"; rechazar and requerida turn each '|' into ", "
// for the error line.
template <class T, std::size_t N> QString palabrasDe(const Palabra<T> (&palabras)[N])
{
    QStringList textos;
    for (const Palabra<T> &p : palabras)
        textos << QLatin1String(p.texto);
    return textos.join(QLatin1Char('|'));
}

// What an option accepts, as a value's name in the help and in the line
// that turns a value down.
QString aceptaElemento()
{
    return QStringLiteral("an atomic number (1 to 112 or 114), a symbol or an element's name in the page's language");
}

QString aceptaMargenes()
{
    return QStringLiteral("TOP,SIDE in centimetres, as 2,2 or 2.5,1 or 2,5;1, that keep the 16 x 9 cm sheet within "
                          "the paper's printable area");
}

QString aceptaDpi()
{
    return QStringLiteral("a whole number from %1 to %2").arg(dpiMenor).arg(dpiMayor);
}

QString aceptaSalida()
{
    return QStringLiteral("FILE.pdf|FILE.png");
}

QString aceptaIdioma()
{
    return QStringLiteral("a language file's name (ZX*.lng in the program's folder or in %1) or its path")
        .arg(CarpetaUsuario());
}

[[noreturn]] void rechazar(const QString &opcion, const QString &valor, const QString &aceptados)
{
    QString lista = aceptados;
    lista.replace(QLatin1Char('|'), QLatin1String(", "));
    // Example: --dpi 5 gives the line --dpi "5": accepted values: a whole number from 10 to 1200.
    throw FalloExportacion{2, QStringLiteral("--%1 \"%2\": accepted values: %3").arg(opcion, valor, lista)};
}

// Matching ignores case and takes the first entry, so "GRAPH" gives the graph page; a miss never
// returns, since rechazar always throws.
template <class T, std::size_t N> T elegir(const QString &opcion, const QString &valor, const Palabra<T> (&palabras)[N])
{
    for (const Palabra<T> &p : palabras)
        if (valor.compare(QLatin1String(p.texto), Qt::CaseInsensitive) == 0)
            return p.valor;
    rechazar(opcion, valor, palabrasDe(palabras));
}

int leerDpi(const QString &valor)
{
    bool ok = false;
    const int dpi = valor.toInt(&ok);
    // A value that is not a whole number fails ok, and both bounds are inclusive, so 10 and 1200
    // pass and 9 fails.
    if (!ok || dpi < dpiMenor || dpi > dpiMayor)
        rechazar(Nombre::dpi, valor, aceptaDpi());
    return dpi;
}

FormatoExportado leerSalida(const QString &valor)
{
    // The suffix is what follows the last dot, so "out.tar.pdf" is a PDF with base "out.tar"; a
    // name with no base, such as ".pdf", is turned down before the suffix is looked at, and any
    // suffix other than pdf or png, in any case, is turned down too.
    const QString extension = QFileInfo(valor).suffix();
    if (QFileInfo(valor).completeBaseName().isEmpty())
        rechazar(Nombre::salida, valor, aceptaSalida());
    if (extension.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return FormatoExportado::Pdf;
    if (extension.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return FormatoExportado::Png;
    rechazar(Nombre::salida, valor, aceptaSalida());
}

QString requerida(const QCommandLineParser &linea, const QString &opcion, const QString &aceptados)
{
    // Only absence is checked here; a value that is set but empty is returned and left to the
    // caller's own check.
    if (!linea.isSet(opcion)) {
        QString lista = aceptados;
        lista.replace(QLatin1Char('|'), QLatin1String(", "));
        throw FalloExportacion{2, QStringLiteral("--%1 is missing; accepted values: %2").arg(opcion, lista)};
    }
    return linea.value(opcion);
}

// Options that only one page or one format takes.
void soloCon(const QCommandLineParser &linea, const QStringList &opciones, bool vale, const QString &con)
{
    // The first listed option that is set names the error, and it is reported before its value is
    // read.
    for (const QString &opcion : opciones)
        if (linea.isSet(opcion) && !vale)
            throw FalloExportacion{2, QStringLiteral("--%1: only with %2").arg(opcion, con)};
}

// The sheet's margins in millimetres, as the sheet rounds them, when the
// sheet stays within the printable area of a portrait page.
void comprobarMargenes(const Exportacion &e)
{
    // LeerMargenes may throw FalloExportacion itself, which passes through; the try catches only
    // ErrorImpresion from the conversion and turns it, like a sheet that does not fit, into the
    // same rejection.
    const Margenes m = LeerMargenes(e.margenes);
    const QSizeF area = e.papel.AreaImprimible().size();
    try {
        // The C locale matches LeerMargenes, which always hands back numbers with a decimal point.
        const int arriba = MargenEnMilimetros(m.superior, Margen::Superior, QLocale::c());
        const int lado = MargenEnMilimetros(m.lateral, Margen::Lateral, QLocale::c());
        if (HojaCabe(arriba, lado, area))
            return;
    } catch (const ErrorImpresion &) {
    }
    rechazar(Nombre::margenes, e.margenes, aceptaMargenes());
}

// The page to draw, and what it holds, which titles the PDF as it titles the
// print job ("Zendrix - Hierro").
struct PaginaADibujar
{
    QString contenido;
    // Each lambda captures its page data by value, so the drawing does not depend on the locals of
    // pagina.
    std::function<void(Superficie &)> dibujo;
};

PaginaADibujar pagina(const Exportacion &e)
{
    switch (e.pagina) {
    case PaginaExportada::Hoja: {
        const Margenes m = LeerMargenes(e.margenes);
        // The element is read again here, in the loaded language, and the typed margins and the
        // highlight colour go onto the sheet.
        HojaDatos hoja = HojaDeElemento(LeerElemento(e.elemento));
        hoja.margenSuperior = m.superior;
        hoja.margenLateral = m.lateral;
        hoja.resaltado = ValorDeColor(ColorResaltado());
        return {hoja.nombre, [hoja](Superficie &s) { ImprimirDatos(s, hoja); }};
    }
    case PaginaExportada::Grafica: {
        const PaginaGrafica grafica = PaginaDeGrafica(e.propiedad, e.orden);
        return {grafica.titulo, [grafica](Superficie &s) { ImprimirGrafica(s, grafica); }};
    }
    case PaginaExportada::Tabla:
        // The table page takes the return after the switch, with Textos[220] as its content and a
        // table environment whose callback does nothing.
        break;
    }
    return {Textos[220], [filtro = e.filtro](Superficie &s) {
                ImprimirTabla(s, filtro, EntornoTabla{LetrasDeCeldas(), [] {}});
            }};
}

void dibujar(Superficie &s, const PaginaADibujar &p)
{
    p.dibujo(s);
    // The document is finished only after the page is drawn.
    s.TerminarDocumento();
}

[[noreturn]] void noSeEscribe(const QString &salida, const QString &porque)
{
    throw FalloExportacion{1, QStringLiteral("cannot write %1: %2").arg(salida, porque)};
}

// The PDF's title is "Zendrix - " followed by the page's content, and a drawing failure is
// reported with the file's own error text.
void escribirPdf(const Exportacion &e, QSaveFile &archivo)
{
    const PaginaADibujar p = pagina(e);
    SuperficiePdf s(e.papel, &archivo, QStringLiteral("Zendrix - ") + p.contenido);
    try {
        dibujar(s, p);
    } catch (const ErrorImpresion &) {
        noSeEscribe(e.salida, archivo.errorString());
    }
}

void escribirPng(const Exportacion &e, QSaveFile &archivo)
{
    QImage imagen;
    {
        SuperficiePng s(e.papel, e.dpi);
        try {
            dibujar(s, pagina(e));
        } catch (const ErrorImpresion &) {
            noSeEscribe(e.salida, QStringLiteral("not enough memory for a picture of the page at %1 dpi").arg(e.dpi));
        }
        imagen = s.Imagen();
    }
    QImageWriter escritor(&archivo, "png");
    if (!escritor.write(imagen))
        noSeEscribe(e.salida, archivo.error() != QFileDevice::NoError ? archivo.errorString() : escritor.errorString());
}

} // namespace

// Each default named in the help is the value an Exportacion field starts with, except the paper,
// which PapelDelLugar chooses.
QList<QCommandLineOption> OpcionesExportacion()
{
    using O = QCommandLineOption;
    return {
        O(Nombre::exportar,
          QStringLiteral("Writes a page to a file instead of opening the windows: the data sheet, "
                         "the graph page or the table page, as they print."),
          palabrasDe(paginas)),
        O(Nombre::salida, QStringLiteral("The file: a vector PDF, or a PNG picture of the page."), aceptaSalida()),
        O(Nombre::elemento, QStringLiteral("The sheet's element (default 1)."), QStringLiteral("N|SYMBOL|NAME")),
        O(Nombre::propiedad, QStringLiteral("The graph's property (default density)."), palabrasDe(propiedades)),
        O(Nombre::orden, QStringLiteral("The graph's elements by atomic number or by group (default number)."),
          palabrasDe(ordenes)),
        O(Nombre::filtro, QStringLiteral("The table's cells, as the table window's filters show them (default all)."),
          palabrasDe(filtros)),
        O(Nombre::idioma,
          QStringLiteral("A language file, by name (as the language window lists them) or by path (default the "
                         "stored choice, else the built-in Spanish)."),
          QStringLiteral("FILE")),
        O(Nombre::margenes,
          QStringLiteral(
              "The sheet's top and side margins in centimetres, to the nearest whole centimetre as the print "
              "window takes them (default 2,2). A comma parts them, or a semicolon when they have "
              "decimal commas: 2.5,1 or 2,5;1."),
          QStringLiteral("TOP,SIDE")),
        O(Nombre::papel,
          QStringLiteral("The paper (default Letter in the United States and Canada, A4 elsewhere), printable to its "
                         "edges, as on a PDF print queue."),
          palabrasDe(papeles)),
        O(Nombre::dpi,
          QStringLiteral("The picture's resolution, %1 to %2 dots per inch (default 300).").arg(dpiMenor).arg(dpiMayor),
          QStringLiteral("N")),
    };
}

Exportacion LeerExportacion(const QCommandLineParser &linea)
{
    Exportacion e;
    // --export and --output are read first, so a missing one is reported before anything else, and
    // the page and format must be known before soloCon can check the other options.
    e.pagina = elegir(Nombre::exportar, requerida(linea, Nombre::exportar, palabrasDe(paginas)), paginas);
    e.salida = requerida(linea, Nombre::salida, aceptaSalida());
    e.formato = leerSalida(e.salida);
    soloCon(linea, {Nombre::elemento, Nombre::margenes}, e.pagina == PaginaExportada::Hoja,
            QStringLiteral("--export sheet"));
    soloCon(linea, {Nombre::propiedad, Nombre::orden}, e.pagina == PaginaExportada::Grafica,
            QStringLiteral("--export graph"));
    soloCon(linea, {Nombre::filtro}, e.pagina == PaginaExportada::Tabla, QStringLiteral("--export table"));
    soloCon(linea, {Nombre::dpi}, e.formato == FormatoExportado::Png, QStringLiteral("--output FILE.png"));

    // The element is kept as typed: a name can only be matched once Exportar has loaded the
    // language.
    if (linea.isSet(Nombre::elemento))
        e.elemento = linea.value(Nombre::elemento);
    if (linea.isSet(Nombre::propiedad))
        e.propiedad = elegir(Nombre::propiedad, linea.value(Nombre::propiedad), propiedades);
    if (linea.isSet(Nombre::orden))
        e.orden = elegir(Nombre::orden, linea.value(Nombre::orden), ordenes);
    if (linea.isSet(Nombre::filtro))
        e.filtro = elegir(Nombre::filtro, linea.value(Nombre::filtro), filtros);
    e.idioma = linea.value(Nombre::idioma);
    // An unset --language stays empty and means the stored choice; an empty value typed on purpose
    // is turned down.
    if (linea.isSet(Nombre::idioma) && e.idioma.isEmpty())
        rechazar(Nombre::idioma, e.idioma, aceptaIdioma());
    // The paper is settled before the margins are checked, because that check needs the paper's
    // printable area.
    e.papel = linea.isSet(Nombre::papel) ? PapelDeTamano(elegir(Nombre::papel, linea.value(Nombre::papel), papeles))
                                         : PapelDelLugar();
    if (linea.isSet(Nombre::margenes))
        e.margenes = linea.value(Nombre::margenes);
    // This runs for every page, so even the default "2,2" has to fit the chosen paper.
    comprobarMargenes(e);
    if (linea.isSet(Nombre::dpi))
        e.dpi = leerDpi(linea.value(Nombre::dpi));
    return e;
}

Papel PapelDelLugar()
{
    QString lugar;
    // The first variable that is set and not empty wins: with LC_ALL unset and LC_PAPER set to
    // fr_CA.UTF-8, LANG is never read.
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        lugar = qEnvironmentVariable(variable);
        if (!lugar.isEmpty())
            break;
    }
    return PapelHabitual(QLocale(lugar));
}

Margenes LeerMargenes(const QString &valor)
{
    const bool puntoYComa = valor.contains(QLatin1Char(';'));
    // Without a semicolon the comma parts the numbers, so "2,5" gives top 2 and side 5, and
    // "2,5,1", with three parts, is turned down.
    const QStringList partes = valor.split(puntoYComa ? QLatin1Char(';') : QLatin1Char(','));
    if (partes.size() != 2)
        rechazar(Nombre::margenes, valor, aceptaMargenes());
    QStringList numeros;
    for (QString parte : partes) {
        parte = parte.trimmed();
        // Example: "2,5;1" splits into "2,5" and "1", and the first becomes "2.5", giving {"2.5",
        // "1"}; parts are trimmed, so "2, 2" passes.
        if (puntoYComa)
            parte.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        // The C-locale parse only checks that each part is a number; the text is what is kept, and
        // infinities and NaN are turned down.
        const double numero = QLocale::c().toDouble(parte, &ok);
        if (!ok || !std::isfinite(numero))
            rechazar(Nombre::margenes, valor, aceptaMargenes());
        numeros << parte;
    }
    return {numeros[0], numeros[1]};
}

void CargarIdiomaExportado(const QString &idioma)
{
    if (idioma.isEmpty()) {
        // As at start: a stored file that is gone gives the built-in Spanish.
        CargarIdioma(LeerIdiomaGuardado(), QString());
        return;
    }
    // Only text with no folder part is searched for; when the search finds nothing, or the text is
    // a path, it is opened as given, relative to the current folder.
    QString ruta = QFileInfo(idioma).fileName() == idioma ? BuscarArchivoIdioma(idioma) : QString();
    if (ruta.isEmpty())
        ruta = idioma;
    // A file from which no text is read is treated as a bad value, with status 2.
    if (!CargarRutaIdioma(ruta))
        rechazar(Nombre::idioma, idioma, aceptaIdioma());
}

std::uint8_t LeerElemento(const QString &valor)
{
    const QString texto = valor.trimmed();
    bool esNumero = false;
    const uint numero = texto.toUInt(&esNumero);
    // A number must have an entry, so "113" is turned down, and a number is never matched as a
    // symbol or a name.
    if (esNumero && numero <= UltimoElemento && BuscarEntrada(int(numero)))
        return std::uint8_t(numero);
    if (!esNumero && !texto.isEmpty()) {
        // Symbols are tried over the whole catalogue before any name, so a symbol match wins over
        // a name match.
        for (const EntradaCatalogo &e : Catalogo())
            if (texto.compare(QLatin1String(e.simbolo), Qt::CaseInsensitive) == 0)
                return e.numero;
        for (const EntradaCatalogo &e : Catalogo())
            if (texto.compare(NombresElementos[e.numero], Qt::CaseInsensitive) == 0)
                return e.numero;
    }
    rechazar(Nombre::elemento, valor, aceptaElemento());
}

void Exportar(const Exportacion &e)
{
    CargarIdiomaExportado(e.idioma);
    // Checking the element in the loaded language makes a bad name fail before the file is opened.
    if (e.pagina == PaginaExportada::Hoja)
        LeerElemento(e.elemento);
    // Written beside the file and put in its place once whole.
    QSaveFile archivo(e.salida);
    if (!archivo.open(QIODevice::WriteOnly))
        noSeEscribe(e.salida, archivo.errorString());
    if (e.formato == FormatoExportado::Pdf)
        escribirPdf(e, archivo);
    else
        escribirPng(e, archivo);
    // A failed commit is reported with status 1, like a file that cannot be opened.
    if (!archivo.commit())
        noSeEscribe(e.salida, archivo.errorString());
}
