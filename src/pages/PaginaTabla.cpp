#include "PaginaTabla.h"

#include "ColoresCeldas.h"
#include "catalogue/TablaPeriodica.h"
#include "catalogue/modIdentificador.h"
#include "language/Catalogo.h"

#include <array>

QString ColorFiltro;
std::uint8_t FiltroActual = 0;
std::uint8_t ElementoEnCurso = 1;
QString FuenteTexto;
std::uint8_t TamanoTexto = 0;
bool NegritaTexto = false;
bool CursivaTexto = false;

namespace {

const QString fuenteTimes = QStringLiteral("Times New Roman");
const QString fuenteArial = QStringLiteral("Arial");
const QString izquierda = QStringLiteral("izq");
const QString derecha = QStringLiteral("der");

constexpr QSizeF Pagina(297, 210);

// The page's colours that the legend names.
constexpr ValorColor FondoMetal = DeTipo(Tipo::Metal).pagina;
constexpr ValorColor FondoNoMetal = DeTipo(Tipo::NoMetal).pagina;
constexpr ValorColor FondoSemimetal = DeTipo(Tipo::Semimetal).pagina;
constexpr ValorColor FondoGasNoble = DeTipo(Tipo::GasNoble).pagina;
constexpr ValorColor LetraGaseoso = DeClase(Clase::Gaseoso).pagina;
constexpr ValorColor LetraLiquido = DeClase(Clase::Liquido).pagina;
constexpr ValorColor LetraSintetico = DeClase(Clase::Sintetico).pagina;
constexpr ValorColor LetraSolido = DeClase(Clase::Solido).pagina;

// The letter colour that passes a filter code of the table window, as
// decimal text: empty when every cell passes (codes outside 2 to 6 too), -1
// (which no cell has) when none does.
QString colorQuePasa(FiltroTabla codigo)
{
    const Filtro *f = FiltroDe(codigo);
    if (!f || f->muestra == Muestra::Todas)
        return QString();
    if (f->muestra == Muestra::Ninguna)
        return QStringLiteral("-1");
    return QString::number(ValorDeRgb(DeClase(f->clase).ventana));
}

// A box of the page: 15 x 13 units; rows 1 to 7 from y 59, the lanthanides
// 15 units below row 7 and the actinides right under them.
struct CajaPagina
{
    std::int16_t x1, y1, x2, y2;
};

CajaPagina cajaDe(const Celda &celda)
{
    const int x = 17 + 15 * (celda.columna - 1);
    int y = 59 + 13 * (celda.fila - 1);
    if (celda.fila == FilaLantanidos)
        y = 165;
    else if (celda.fila == FilaActinidos)
        y = 178;
    return {std::int16_t(x), std::int16_t(y), std::int16_t(x + 15), std::int16_t(y + 13)};
}

struct LineaPagina
{
    std::int16_t x1, y1, x2, y2;
};

// From the empty column 3 of periods 6 and 7 to the lanthanide and actinide rows.
constexpr LineaPagina conectores[] = {{47, 130, 62, 172}, {47, 143, 62, 185}};
// Over groups 8 to 10, open in the middle for "VIIIB".
constexpr LineaPagina corchete[] = {{129, 93, 129, 90}, {129, 90, 139, 90}, {159, 93, 159, 90}, {159, 90, 149, 90}};

struct Periodo
{
    const char *texto;
    std::int16_t izquierda, y; // the right-hand number stands at x 290
};
constexpr Periodo periodos[] = {{"1", 14, 66},  {"2", 14, 79},  {"3", 14, 92},  {"4", 14, 105}, {"5", 14, 118},
                                {"6", 14, 131}, {"7", 14, 144}, {"6", 54, 172}, {"7", 54, 185}};
constexpr std::int16_t derechaPeriodos = 290;

// Group k's number and Roman name are centred on x 10 + 15 k, the number just
// above the topmost box of the group and the name 5 units higher.
struct Grupo
{
    const char *romano; // nullptr: groups 8 and 10 share the name of 9
    std::int16_t y;
};
constexpr Grupo grupos[] = {{"IA", 56},   {"IIA", 69},   {"IIIB", 95},  {"IVB", 95},   {"VB", 95},   {"VIB", 95},
                            {"VIIB", 95}, {nullptr, 95}, {"VIIIB", 95}, {nullptr, 95}, {"IB", 95},   {"IIB", 95},
                            {"IIIA", 69}, {"IVA", 69},   {"VA", 69},    {"VIA", 69},   {"VIIA", 69}, {"VIIIA", 56}};
constexpr int alturaRomano = 5;

std::int16_t xDeGrupo(int k)
{
    return std::int16_t(10 + 15 * k);
}

// A legend word: its text number, left edge and vertical middle, size, colour.
struct Leyenda
{
    std::int16_t x, y;
    std::uint8_t puntos;
    int texto;
    ValorColor color;
};

constexpr Leyenda leyendaCompleta[] = {
    {75, 50, 11, 176, ValorNegro},     {130, 50, 11, 177, ValorNegro},     {80, 55, 10, 60, ValorNegro},
    {80, 59, 10, 61, LetraLiquido},    {80, 63, 10, 62, LetraGaseoso},     {80, 67, 10, 63, LetraSintetico},
    {100, 55, 10, 54, LetraSolido},    {100, 59, 10, 55, LetraLiquido},    {100, 63, 10, 56, LetraGaseoso},
    {100, 67, 10, 57, LetraSintetico}, {135, 55, 10, 62, FondoMetal},      {135, 59, 10, 178, FondoNoMetal},
    {135, 63, 10, 65, FondoSemimetal}, {135, 67, 10, 61, FondoGasNoble},   {155, 55, 10, 106, FondoMetal},
    {155, 59, 10, 107, FondoNoMetal},  {155, 63, 10, 108, FondoSemimetal}, {155, 67, 10, 109, FondoGasNoble},
};

constexpr Leyenda leyendaFondo[] = {
    {92, 50, 11, 177, ValorNegro},    {97, 55, 10, 62, FondoMetal},       {97, 59, 10, 178, FondoNoMetal},
    {97, 63, 10, 65, FondoSemimetal}, {97, 67, 10, 61, FondoGasNoble},    {117, 55, 10, 106, FondoMetal},
    {117, 59, 10, 107, FondoNoMetal}, {117, 63, 10, 108, FondoSemimetal}, {117, 67, 10, 109, FondoGasNoble},
};

constexpr int textoLantanidos = 70;
constexpr int textoActinidos = 71;
constexpr int textoTitulo = 175;
constexpr int textoAntesDeFiltros = 52; // text 52 + code names the filter

const QString &textoNumero(int numero)
{
    return Textos[static_cast<std::size_t>(numero)];
}

void ponerFuente(const QString &nombre, std::uint8_t puntos, bool negrita, bool cursiva)
{
    FuenteTexto = nombre;
    TamanoTexto = puntos;
    NegritaTexto = negrita;
    CursivaTexto = cursiva;
}

// The filter test: element n passes when no filter is on or its cell on the
// table window has the letter colour the filter lets through.
bool pasaFiltro(int numero, const EntornoTabla &entorno)
{
    return ColorFiltro.isEmpty() || ColorFiltro.toInt() == entorno.letras[static_cast<std::size_t>(numero)];
}

void avanzarElemento()
{
    ++ElementoEnCurso;
    if (ElementoEnCurso == 113) // element 113 has no entry
        ElementoEnCurso = 114;
}

void escribirSimbolos(Superficie &s, const EntornoTabla &entorno)
{
    ElementoEnCurso = 1;
    for (const Celda &celda : Celdas()) {
        const EntradaCatalogo *entrada = BuscarEntrada(celda.numero);
        const CajaPagina caja = cajaDe(celda);
        EscribirTexto(s, std::int16_t(caja.x1 + 7), std::int16_t(caja.y1 + 7), QString::fromUtf8(entrada->simbolo),
                      DeClase(entrada->clase).pagina, QString(), false, entorno);
    }
}

void escribirPeriodos(Superficie &s, const EntornoTabla &entorno)
{
    for (const Periodo &p : periodos)
        EscribirTexto(s, p.izquierda, p.y, QString::fromLatin1(p.texto), ValorNegro, QString(), true, entorno);
    for (const Periodo &p : periodos)
        EscribirTexto(s, derechaPeriodos, p.y, QString::fromLatin1(p.texto), ValorNegro, QString(), true, entorno);
}

void escribirGrupos(Superficie &s, const EntornoTabla &entorno)
{
    int k = 0;
    for (const Grupo &g : grupos) {
        ++k;
        EscribirTexto(s, xDeGrupo(k), g.y, QString::number(k), ValorNegro, QString(), true, entorno);
    }
    k = 0;
    for (const Grupo &g : grupos) {
        ++k;
        if (g.romano)
            EscribirTexto(s, xDeGrupo(k), std::int16_t(g.y - alturaRomano), QString::fromLatin1(g.romano), ValorNegro,
                          QString(), true, entorno);
    }
}

void trazar(Superficie &s, const LineaPagina &l)
{
    s.Linea(l.x1, l.y1, l.x2, l.y2);
}

template <std::size_t N> void escribirLeyenda(Superficie &s, const Leyenda (&leyenda)[N], const EntornoTabla &entorno)
{
    for (const Leyenda &l : leyenda) {
        TamanoTexto = l.puntos;
        EscribirTexto(s, l.x, l.y, textoNumero(l.texto), l.color, izquierda, true, entorno);
    }
}

void escribirLeyendas(Superficie &s, const EntornoTabla &entorno)
{
    ponerFuente(fuenteArial, 11, true, CursivaTexto);
    if (ColorFiltro.isEmpty()) {
        escribirLeyenda(s, leyendaCompleta, entorno);
        return;
    }
    escribirLeyenda(s, leyendaFondo, entorno);
    ponerFuente(fuenteTimes, 24, true, CursivaTexto);
    EscribirTexto(s, 148, 35, textoNumero(textoAntesDeFiltros + FiltroActual), ValorNegro, QString(), true, entorno);
}

void ceder(const EntornoTabla &entorno)
{
    if (entorno.ceder)
        entorno.ceder();
}

bool imprimiendo = false;

// Marks a table page as being drawn for as long as it lives, errors included.
class MarcaImpresion
{
public:
    MarcaImpresion() { imprimiendo = true; }
    ~MarcaImpresion() { imprimiendo = false; }
    MarcaImpresion(const MarcaImpresion &) = delete;
    MarcaImpresion &operator=(const MarcaImpresion &) = delete;
};

} // namespace

LetrasCeldas LetrasDeCeldas()
{
    LetrasCeldas letras;
    letras.fill(-2);
    for (const Celda &celda : Celdas())
        letras[celda.numero] = ValorDeRgb(DeClase(BuscarEntrada(celda.numero)->clase).ventana);
    return letras;
}

bool ImprimiendoTabla()
{
    return imprimiendo;
}

bool ImprimirTabla(Superficie &s, std::uint8_t filtro, const EntornoTabla &entorno)
{
    if (imprimiendo)
        return false;
    const MarcaImpresion marca;
    ColorFiltro = colorQuePasa(filtro);
    FiltroActual = filtro;
    s.PonerOrientacion(Orientacion::Apaisada);
    s.PonerEscala(Unidad::Usuario, Pagina);
    s.Fuente = {fuenteTimes, 14, true, true, false};
    ceder(entorno);
    DibujarCasillas(s, entorno);
    EscribirTextos(s, entorno);
    return true;
}

void DibujarCasillas(Superficie &s, const EntornoTabla &entorno)
{
    ElementoEnCurso = 1;
    for (const Celda &celda : Celdas()) {
        const CajaPagina caja = cajaDe(celda);
        DibujarCasilla(s, caja.x1, caja.y1, caja.x2, caja.y2, DeTipo(celda.tipo).pagina, entorno);
    }
    for (const LineaPagina &l : conectores)
        trazar(s, l);
    ceder(entorno);
}

void DibujarCasilla(Superficie &s, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                    ValorColor colorFondo, const EntornoTabla &entorno)
{
    if (colorFondo == 0)
        colorFondo = FondoMetal;
    const bool pasa = pasaFiltro(ElementoEnCurso, entorno);
    avanzarElemento();
    if (!pasa)
        colorFondo = ValorBlanco;
    s.RellenoSolido = true;
    s.ColorRelleno = colorFondo;
    s.Caja(x1, y1, x2, y2);
}

void EscribirTextos(Superficie &s, const EntornoTabla &entorno)
{
    ponerFuente(fuenteTimes, 14, true, true);
    escribirSimbolos(s, entorno);
    ponerFuente(fuenteArial, 14, NegritaTexto, CursivaTexto);
    escribirPeriodos(s, entorno);
    TamanoTexto = 12;
    escribirGrupos(s, entorno);
    s.GrosorLinea = 2;
    for (const LineaPagina &l : corchete)
        trazar(s, l);
    ponerFuente(fuenteArial, 14, false, CursivaTexto);
    EscribirTexto(s, 49, 172, textoNumero(textoLantanidos), ValorNegro, derecha, true, entorno);
    EscribirTexto(s, 49, 185, textoNumero(textoActinidos), ValorNegro, derecha, true, entorno);
    ponerFuente(fuenteTimes, 24, false, CursivaTexto);
    EscribirTexto(s, 148, 25, textoNumero(textoTitulo), ValorNegro, QString(), true, entorno);
    escribirLeyendas(s, entorno);
    ceder(entorno);
}

void EscribirTexto(Superficie &s, std::int16_t x, std::int16_t y, const QString &texto, ValorColor colorTexto,
                   const QString &alineacion, bool sinFiltro, const EntornoTabla &entorno)
{
    s.Fuente.nombre = FuenteTexto;
    s.Fuente.puntos = TamanoTexto;
    s.Fuente.negrita = NegritaTexto;
    s.Fuente.cursiva = CursivaTexto;
    if (!sinFiltro) {
        if (!pasaFiltro(ElementoEnCurso, entorno))
            colorTexto = ValorBlanco; // invisible on the paper
        avanzarElemento();
    }
    s.ColorTexto = colorTexto;
    EscribirAlineado(s, texto, x, y, alineacion.isEmpty() ? QStringLiteral("cen") : alineacion);
}
