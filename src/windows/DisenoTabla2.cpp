/*
 * Builds every control of the periodic table window from the constant tables above its functions,
 * with positions in twips. CrearControlesTabla2 runs the builders in a fixed order. Each builder
 * creates labels, lines, frames or options on the window or inside a frame, and stores in
 * ControlesTabla2 only the pointers the window's behaviour needs. Children of picTodo and of the
 * frames take coordinates relative to that parent, not to the window. The lock frame is created
 * last, so it sits above the cells.
 */
#include "DisenoTabla2.h"

#include "catalogue/TablaPeriodica.h"
#include "catalogue/modIdentificador.h"
#include "language/Catalogo.h"
#include "pages/Twips.h"
#include "shell/BotonEtiqueta.h"
#include "shell/CajaImagen.h"
#include "shell/Control.h"
#include "shell/Controles.h"
#include "shell/Etiqueta.h"
#include "shell/Forma.h"
#include "shell/Linea.h"
#include "shell/Traduccion.h"
#include "shell/Ventana.h"

using namespace Colores;

namespace {

using A = Alineacion;
using J = Ajuste;

// The system's caption-text colour, the background of the data box.
constexpr QRgb textoDeTitulo = Rgb(0xFFFFFF);

// Faces and point sizes for the cells, group headers, period numbers and card name; sizes such as
// 9.75 and 13.5 need not be whole points.
constexpr DisenoFuente timesCelda{"Times New Roman", 12, true};
constexpr DisenoFuente sansGrupo{"MS Sans Serif", 9.75, true};
constexpr DisenoFuente sansPeriodo{"MS Sans Serif", 13.5, true};
constexpr DisenoFuente verdanaNombre{"Verdana", 6.75, true};

// All sixteen headers share the name lblGrupo and are told apart by the index crearEncabezados
// gives them, 0 to 15 in this order. Columns are 480 twips apart (360, 840, 1320...). VIIIB is
// 1455 wide so that it spans three columns: it starts at 3720, and the next header, IB, starts at
// 3720 + 1440 = 5160.
constexpr DisenoEtiqueta grupos[NumeroGrupos] = {
    {"lblGrupo", 360, 720, 495, 195, "IA", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 840, 1080, 495, 195, "IIA", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 1320, 1800, 495, 195, "IIIB", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 1800, 1800, 495, 195, "IVB", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 2280, 1800, 495, 195, "VB", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 2760, 1800, 495, 195, "VIB", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 3240, 1800, 495, 195, "VIIB", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 3720, 1800, 1455, 195, "VIIIB", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 5160, 1800, 495, 195, "IB", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 5640, 1800, 495, 195, "IIB", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 6120, 1080, 495, 195, "IIIA", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 6600, 1080, 495, 195, "IVA", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 7080, 1080, 495, 195, "VA", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 7560, 1080, 495, 195, "VIA", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 8040, 1080, 495, 195, "VIIA", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
    {"lblGrupo", 8520, 720, 495, 195, "VIIIA", nullptr, A::Centro, J::Fijo, blanco, Transparente, sansGrupo,
     Grupo::Encabezados},
};

// Period numbers, the same on both sides; the last two stand by the
// lanthanide and actinide rows, further right on the left side.
struct DisenoPeriodo
{
    // The period number shown, the label's top edge, and its left edge on the left side.
    const char *caption;
    int arriba;
    int izquierdaIzq;
};

// Rows are 360 twips apart, from 960 down to 3120. The lanthanide and actinide rows at 3720 and
// 4080 repeat the captions 6 and 7.
constexpr DisenoPeriodo periodos[] = {
    {"1", 960, 0},  {"2", 1320, 0}, {"3", 1680, 0},    {"4", 2040, 0},    {"5", 2400, 0},
    {"6", 2760, 0}, {"7", 3120, 0}, {"6", 3720, 1200}, {"7", 4080, 1200},
};
// The right-side numbers all share this left edge, whatever their row.
constexpr int izquierdaPeriodoDer = 9000;

struct DisenoLinea
{
    // Both end points of a segment.
    int x1, y1, x2, y2; // twips
};

// Two short verticals at x 3960 and 4920 drop from y 1920 to 2040. They are joined by horizontals
// at 1920 that leave a gap between 4200 and 4680. The four entries must match the size of
// lneGrupoVIIIB, because crearLineas takes its count from the array type.
constexpr DisenoLinea corcheteVIIIB[] = {
    {3960, 1920, 3960, 2040}, {3960, 1920, 4200, 1920}, {4680, 1920, 4920, 1920}, {4920, 2040, 4920, 1920}};
// Each dotted line moves 480 twips right while dropping 960. There are two, matching lneLanAct.
constexpr DisenoLinea lineasLanAct[] = {{1320, 2940, 1800, 3900}, {1320, 3300, 1800, 4260}};

// The nine card labels, inside picTodo. Labels sized to their text are given
// a small starting width; the edge they are aligned to stays.
constexpr DisenoEtiqueta tarjeta[] = {
    {"lblNombre", -120, 0, 2055, 255, "", nullptr, A::Centro, J::Fijo, blanco, blanco, verdanaNombre},
    {"lblNum", 120, 0, 75, 195, "", nullptr, A::Izquierda, J::ATexto, blanco, Transparente, SansSerifNegrita},
    {"lblSim", 1440, 0, 60, 195, "", nullptr, A::Derecha, J::ATexto, blanco, Transparente, SansSerifNegrita},
    {"lblEbu", 60, 360, 45, 210, "", nullptr, A::Izquierda, J::ATexto, negro, blanco, Times},
    {"lblFus", 60, 600, 45, 210, "", nullptr, A::Izquierda, J::ATexto, negro, blanco, Times},
    {"lblDen", 60, 840, 45, 210, "", nullptr, A::Izquierda, J::ATexto, Rgb(0xC000C0), blanco, Times},
    {"lblPeso", 1740, 480, 45, 210, "", nullptr, A::Derecha, J::ATexto, Rgb(0xC00000), blanco, Times},
    {"lblVale", 1740, 720, 45, 195, "", nullptr, A::Derecha, J::ATexto, negro, blanco, SansSerifNegrita},
    {"lblElec", 0, 1200, 1935, 255, "", nullptr, A::Centro, J::Fijo, verde, blanco, Times},
};

// Captions around the box, the row names and the hint, on the window.
constexpr DisenoEtiqueta rotulos[] = {
    {"lblNAt", 2040, 60, 0, 0, "Nº Atómico", "1", A::Derecha, J::ATexto, amarillo, Transparente, Times, Grupo::Rotulos},
    {"lblPEbu", 1800, 420, 0, 0, "P. de Ebullición", "2", A::Derecha, J::ATexto, amarillo, Transparente, Times,
     Grupo::Rotulos},
    {"lblPFus", 2040, 660, 0, 0, "P. de Fusión", "3", A::Derecha, J::ATexto, amarillo, Transparente, Times,
     Grupo::Rotulos},
    {"lblDensidad", 2280, 900, 0, 0, "Densidad", "4", A::Derecha, J::ATexto, magenta, Transparente, Times,
     Grupo::Rotulos},
    {"lblSimbolo", 5040, 60, 0, 0, "Símbolo", "5", A::Izquierda, J::ATexto, amarillo, Transparente, Times,
     Grupo::Rotulos},
    {"lblNom", 5040, 300, 0, 0, "Nombre", "6", A::Izquierda, J::ATexto, blanco, Transparente, Times, Grupo::Rotulos},
    {"lblPesAt", 5040, 540, 0, 0, "Peso Atómico", "7", A::Izquierda, J::ATexto, rojo, Transparente, Times,
     Grupo::Rotulos},
    {"lblValencia", 5040, 780, 0, 0, "Valencia", "8", A::Izquierda, J::ATexto, amarillo, Transparente, Times,
     Grupo::Rotulos},
    {"lblEstructura", 3000, 1560, 1935, 210, "Estructura Electrónica", "9", A::Centro, J::ATexto, verde, Transparente,
     Times, Grupo::Rotulos},
    {"lblLantánidos", 195, 3780, 990, 240, "Lantánidos", "70", A::Derecha, J::ATexto, amarillo, Transparente,
     SansSerifMediana, Grupo::Series},
    {"lblActínidos", 360, 4140, 825, 240, "Actínidos", "71", A::Derecha, J::ATexto, amarillo, Transparente,
     SansSerifMediana, Grupo::Series},
    {"lblInfo", 6240, 360, 2220, 675, "Haga click sobre el elemento que desee para fijar sus datos.", "50",
     A::Izquierda, J::Envolver, cian, Transparente, SansSerif},
};

// Pairs a caption's object name with the TextoConsejo value for its tooltip.
struct DisenoAyuda
{
    const char *nombre;
    int ayuda; // its tooltip's text
};

// These names must be ones that rotulos creates, because crearRotulos finds them by object name
// after creating the captions.
constexpr DisenoAyuda ayudas[] = {
    {"lblSimbolo", TextoConsejo::Simbolo},
    {"lblNom", TextoConsejo::Nombre},
    {"lblPesAt", TextoConsejo::Peso},
    {"lblValencia", TextoConsejo::Valencia},
};

// Name, left, top, width, height, caption, tag and colour. Letters spans 4920 to 6615, and Fondo
// starts 225 further right, at 6840.
constexpr DisenoControl marcoLetras{"fraLetras", 4920, 4455, 1695, 1200, "Letras de la casilla:", "59", amarillo};
constexpr DisenoControl marcoFondo{"fraFondo", 6840, 4455, 2055, 1200, "Fondo de la casilla:", "64", amarillo};
constexpr DisenoControl marcoVer{"fraVer", 1800, 4545, 2895, 1095, "Mostrar...", "52", amarillo};

// Coordinates are inside fraLetras. Rows are 240 apart, from 240 to 960. The colour word is at x
// 120 and its meaning at 840.
constexpr DisenoEtiqueta leyendaLetras[] = {
    {"lblLetrasNegro", 120, 240, 0, 0, "Negro:", "60", A::Izquierda, J::ATexto, gris, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblLetrasNegro2", 840, 240, 0, 0, "Sólidos", "54", A::Izquierda, J::ATexto, gris, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblLetrasAzul", 120, 480, 0, 0, "Azul:", "61", A::Izquierda, J::ATexto, azulClaro, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblLetrasAzul2", 840, 480, 0, 0, "Líquidos", "55", A::Izquierda, J::ATexto, azulClaro, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblLetrasVerde", 120, 720, 0, 0, "Verde:", "62", A::Izquierda, J::ATexto, verde, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblLetrasVerde2", 840, 720, 0, 0, "Gases", "56", A::Izquierda, J::ATexto, verde, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblLetrasRojo", 120, 960, 0, 0, "Rojo:", "63", A::Izquierda, J::ATexto, rojo, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblLetrasRojo2", 840, 960, 0, 0, "Sintéticos", "57", A::Izquierda, J::ATexto, rojo, Transparente, SansSerif,
     Grupo::Leyenda},
};

// The same layout as leyendaLetras, except that the meaning column starts at 960, not 840.
constexpr DisenoEtiqueta leyendaFondo[] = {
    {"lblFondoVerde", 120, 240, 0, 0, "Verde:", "62", A::Izquierda, J::ATexto, verdeClaro, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblFondoVerde2", 960, 240, 0, 0, "Metales", "106", A::Izquierda, J::ATexto, verdeClaro, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblFondoRojo", 120, 480, 0, 0, "Rojo:", "63", A::Izquierda, J::ATexto, rojo, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblFondoRojo2", 960, 480, 0, 0, "No metales", "107", A::Izquierda, J::ATexto, rojo, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblFondoAmarillo", 120, 720, 0, 0, "Amarillo:", "65", A::Izquierda, J::ATexto, amarillo, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblFondoAmarillo2", 960, 720, 0, 0, "Semimetales", "108", A::Izquierda, J::ATexto, amarillo, Transparente,
     SansSerif, Grupo::Leyenda},
    {"lblFondoAzul", 120, 960, 0, 0, "Azul:", "61", A::Izquierda, J::ATexto, cian, Transparente, SansSerif,
     Grupo::Leyenda},
    {"lblFondoAzul2", 960, 960, 0, 0, "Gases nobles", "109", A::Izquierda, J::ATexto, cian, Transparente, SansSerif,
     Grupo::Leyenda},
};

// Each button is a label over two shapes. The second shape is 30 twips higher and darker red.
// crearBotones reads the buttons by position: 0 prints the table, 1 prints.
constexpr DisenoBoton botones[] = {
    {{"lblImprimirTabla", 405, 4575, 1095, 375, "IMPRIMIR TABLA", "72", A::Centro, J::Envolver, verdeVivo, Transparente,
      SansSerifNegrita},
     {"shpImprimirTabla", 360, 4500, 1155, 540, rojo},
     {"shpImprimirTabla2", 360, 4470, 1155, 540, rojoOscuro}},
    {{"lblImprimir", 375, 5300, 1095, 255, "IMPRIMIR", "22", A::Centro, J::Fijo, verdeVivo, Transparente,
      SansSerifNegrita},
     {"shpImprimir", 360, 5220, 1155, 375, rojo},
     {"shpImprimir2", 360, 5190, 1155, 375, rojoOscuro}},
};

// The cell's text is the element's symbol. Its text colour comes from the element's class in the
// catalogue, and its background from the cell's type. Every cell is named "lbl" and told apart by
// its tag and index, both the atomic number.
Etiqueta *crearCelda(QWidget *ventana, const Celda &c)
{
    const EntradaCatalogo *entrada = BuscarEntrada(c.numero);
    const QRect r = RectanguloCelda(c);
    const QRgb letra = DeClase(entrada->clase).ventana;
    const DisenoEtiqueta d{"lbl",
                           r.x(),
                           r.y(),
                           r.width(),
                           r.height(),
                           entrada->simbolo,
                           nullptr,
                           A::Centro,
                           J::Fijo,
                           letra,
                           DeTipo(c.tipo).ventana,
                           timesCelda,
                           Grupo::Celdas};
    Etiqueta *e = CrearEtiqueta(ventana, d);
    e->PonerBorde(true);
    // The tag holds the number as text, and the index holds it as an integer.
    PonerTag(e, QString::number(c.numero));
    PonerIndice(e, c.numero);
    MarcarCeldaElemento(e);
    return e;
}

// The 115 slots of c.lbl let atomic numbers up to 114 index it directly.
void crearCeldas(Ventana *v, ControlesTabla2 &c)
{
    for (const Celda &celda : Celdas())
        c.lbl[celda.numero] = crearCelda(v, celda);
}

// Each row of periodos gives two labels, one per side, with the same index. That index counts
// rows, so the lanthanide "6" gets index 7 and the actinide "7" gets 8, not 5 and 6. Period labels
// are 375 twips square and are not kept in ControlesTabla2.
void crearEncabezados(Ventana *v, ControlesTabla2 &c)
{
    for (int i = 0; i < NumeroGrupos; ++i) {
        c.lblGrupo[static_cast<std::size_t>(i)] = CrearEtiqueta(v, grupos[i]);
        PonerIndice(c.lblGrupo[static_cast<std::size_t>(i)], i);
    }
    int i = 0;
    for (const DisenoPeriodo &p : periodos) {
        for (const bool izquierdo : {true, false}) {
            const int izquierda = izquierdo ? p.izquierdaIzq : izquierdaPeriodoDer;
            const DisenoEtiqueta d{izquierdo ? "lblPeriodoIzq" : "lblPeriodoDer",
                                   izquierda,
                                   p.arriba,
                                   375,
                                   375,
                                   p.caption,
                                   nullptr,
                                   A::Centro,
                                   J::Fijo,
                                   blanco,
                                   Transparente,
                                   sansPeriodo};
            PonerIndice(CrearEtiqueta(v, d), i);
        }
        ++i;
    }
}

// N is deduced from the layout array and must equal the size of the std::array the lines go into,
// or the call does not compile. Each line is one pixel wide and gets its position in the array as
// its index.
template <std::size_t N>
void crearLineas(Ventana *v, const char *nombre, const DisenoLinea (&diseno)[N], QRgb color, Qt::PenStyle estilo,
                 std::array<Linea *, N> &lineas)
{
    for (std::size_t i = 0; i < N; ++i) {
        const DisenoLinea &d = diseno[i];
        lineas[i] =
            new Linea(v, QString::fromUtf8(nombre), {d.x1, d.y1}, {d.x2, d.y2}, QColor::fromRgb(color), 1, estilo);
        PonerIndice(lineas[i], static_cast<int>(i));
    }
}

// The card labels are children of picTodo, at coordinates inside it, and are not stored.
void crearCajaDatos(Ventana *v, ControlesTabla2 &c)
{
    c.picTodo =
        new CajaImagen(v, QStringLiteral("picTodo"), QRect(3000, 60, 1935, 1440), QColor::fromRgb(textoDeTitulo));
    c.picTodo->setFont(FuenteDe(Times));
    for (const DisenoEtiqueta &d : tarjeta) {
        Etiqueta *e = CrearEtiqueta(c.picTodo, d);
        // Only lblNombre, lblNum and lblSim have blanco letters. They switch to the system's
        // highlighted-text colour.
        if (d.letra == blanco)
            e->PonerLetra(ColorTextoResaltado());
    }
}

// The order is required: the tooltips and lblInfo are found by name, so findChild only sees them
// once every caption has been created.
void crearRotulos(Ventana *v, ControlesTabla2 &c)
{
    for (const DisenoEtiqueta &d : rotulos)
        CrearEtiqueta(v, d);
    for (const DisenoAyuda &a : ayudas)
        PonerConsejo(v->findChild<Etiqueta *>(QString::fromUtf8(a.nombre)), a.ayuda);
    c.lblInfo = v->findChild<Etiqueta *>(QStringLiteral("lblInfo"));
    // It shows the hint to lock the box or the one to unlock it, in one font.
    c.lblInfo->PonerTextosPosibles([] {
        // The list is rebuilt each time the function is called, so it reads whatever Textos holds
        // then, not at creation.
        return QList<Etiqueta::Posible>{{Textos[TextoSiguiendo], {}}, {Textos[TextoBloqueado], {}}};
    });
}

// Both legends are children of their frames, and nothing from them is kept.
void crearLeyendas(Ventana *v)
{
    Marco *letras = CrearMarco(v, marcoLetras);
    for (const DisenoEtiqueta &d : leyendaLetras)
        CrearEtiqueta(letras, d);
    Marco *fondo = CrearMarco(v, marcoFondo);
    for (const DisenoEtiqueta &d : leyendaFondo)
        CrearEtiqueta(fondo, d);
}

// One option per row of Filtros, each 1335×255 twips in fraVer, and c.opt follows Filtros' order.
// The "FiltroTabla" property carries the row's code. An option starts checked when its filter
// currently shows every element.
void crearFiltros(Ventana *v, ControlesTabla2 &c)
{
    Marco *ver = CrearMarco(v, marcoVer);
    for (std::size_t i = 0; i < std::size(Filtros); ++i) {
        const DisenoFiltro &f = Filtros[i];
        Opcion *o = CrearOpcion(ver, {f.nombre, f.izquierda, f.arriba, 1335, 255, f.caption, f.tag, verde});
        o->setProperty("FiltroTabla", f.codigo);
        o->setChecked(FiltroDe(f.codigo)->muestra == Muestra::Todas);
        c.opt[i] = o;
    }
}

// Only the two labels and the close picture, at left 8800 and top 120, are kept; the shapes under
// the labels are not.
void crearBotones(Ventana *v, ControlesTabla2 &c)
{
    c.lblImprimirTabla = CrearBotonEtiqueta(v, botones[0]).etiqueta;
    c.lblImprimir = CrearBotonEtiqueta(v, botones[1]).etiqueta;
    c.picCerrar = CrearBotonCerrar(v, 8800, 120);
}

} // namespace

// The cells are built after everything except the lock frame. Later siblings stack above earlier
// ones, so the order decides what covers what.
ControlesTabla2 CrearControlesTabla2(Ventana *ventana)
{
    ControlesTabla2 c;
    crearEncabezados(ventana, c);
    crearLineas(ventana, "lneGrupoVIIIB", corcheteVIIIB, blanco, Qt::SolidLine, c.lneGrupoVIIIB);
    crearLineas(ventana, "lneLanAct", lineasLanAct, verdeClaro, Qt::DotLine, c.lneLanAct);
    crearRotulos(ventana, c);
    crearCajaDatos(ventana, c);
    crearLeyendas(ventana);
    crearFiltros(ventana, c);
    crearBotones(ventana, c);
    crearCeldas(ventana, c);
    // The lock frame lies over the cells; like any shape it lets clicks through.
    c.shpSeleccionado = new Forma(ventana, QStringLiteral("shpSeleccionado"), RectanguloCelda(1, 1),
                                  Forma::Tipo::Rectangulo, QColor::fromRgb(Rgb(0x0000FF)), 5);
    c.shpSeleccionado->hide();
    return c;
}
