/*
 * Builds the main window and runs the program's start-up. The constructor lays out the data card
 * inside a picture box, the captions and legend around it, the element selector with its three
 * order options, and then the links, label-buttons, copy circle, blink timer and the close and
 * minimise pictures. Cargar starts the blink timer, sorts the list by atomic number and calls
 * CargarIdioma twice: once with VentanasCargadas false and no window name, and again, after the
 * window is shown, with it true and this window's name. Picking from the list and changing the
 * order both end in cboElementos_Click. That method identifies the chosen element and draws it on
 * the card, but does nothing until Cargar sets ListaDisponible.
 */
#include "frmTabla.h"

#include "catalogue/modIdentificador.h"
#include "catalogue/modOrdenar.h"
#include "language/Ajustes.h"
#include "language/Catalogo.h"
#include "language/TextosOpcionales.h"
#include "language/modIdioma.h"
#include "pages/Twips.h"
#include "shell/CajaImagen.h"
#include "shell/Control.h"
#include "shell/Controles.h"
#include "shell/Diseno.h"
#include "shell/Etiqueta.h"
#include "shell/Linea.h"
#include "shell/ListaElementos.h"
#include "shell/Teclado.h"
#include "shell/Traduccion.h"
#include "shell/modGraficos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

using namespace Colores;

namespace {

using A = Alineacion;
using J = Ajuste;

// The nine data labels, inside the card.
constexpr DisenoEtiqueta tarjeta[] = {
    {"lblNum", 120, 120, 75, 195, "", nullptr, A::Izquierda, J::ATexto, negro, blanco, SansSerifNegrita},
    {"lblSim", 1560, 120, 60, 195, "", nullptr, A::Derecha, J::ATexto, Rgb(0x8080FF), blanco, VerdanaNegrita},
    {"lblNombre", 0, 360, 1815, 255, "", nullptr, A::Centro, J::Fijo, blanco, blanco, VerdanaNegrita},
    {"lblEbu", 120, 720, 45, 210, "", nullptr, A::Izquierda, J::ATexto, negro, blanco, Times},
    {"lblPeso", 1560, 900, 45, 210, "", nullptr, A::Derecha, J::ATexto, Rgb(0xC00000), blanco, Times},
    {"lblFus", 120, 1080, 45, 210, "", nullptr, A::Izquierda, J::ATexto, negro, blanco, Times},
    {"lblDen", 120, 1440, 45, 210, "", nullptr, A::Izquierda, J::ATexto, Rgb(0xC000C0), blanco, Times},
    {"lblVale", 1560, 1440, 45, 195, "", nullptr, A::Derecha, J::ATexto, negro, blanco, TimesNegrita},
    {"lblElec", 0, 1920, 1815, 255, "", nullptr, A::Centro, J::Fijo, Rgb(0x008000), blanco, Times},
};

// The captions that name the values, around the card, and the legend.
constexpr DisenoEtiqueta rotulos[] = {
    {"lblNAt", 360, 240, 0, 0, "Nº Atómico", "1", A::Derecha, J::ATexto, amarillo, Transparente, Times, Grupo::Rotulos},
    {"lblPEbu", 120, 840, 0, 0, "P. de Ebullición", "2", A::Derecha, J::ATexto, amarillo, Transparente, Times,
     Grupo::Rotulos},
    {"lblPFus", 360, 1200, 0, 0, "P. de Fusión", "3", A::Derecha, J::ATexto, amarillo, Transparente, Times,
     Grupo::Rotulos},
    {"lblDensidad", 600, 1560, 0, 0, "Densidad", "4", A::Derecha, J::ATexto, Rgb(0xFF00FF), Transparente, Times,
     Grupo::Rotulos},
    {"lblSimbolo", 3240, 240, 0, 0, "Símbolo", "5", A::Izquierda, J::ATexto, amarillo, Transparente, Times,
     Grupo::Rotulos},
    {"lblNom", 3240, 480, 0, 0, "Nombre (1)", "6", A::Izquierda, J::ATexto, blanco, Transparente, Times,
     Grupo::Rotulos},
    {"lblPesAt", 3240, 1020, 0, 0, "Peso Atómico (2)", "7", A::Izquierda, J::ATexto, rojo, Transparente, Times,
     Grupo::Rotulos},
    {"lblValencia", 3240, 1560, 0, 0, "Valencia", "8", A::Izquierda, J::ATexto, amarillo, Transparente, Times,
     Grupo::Rotulos},
    {"lblEstructura", 1440, 2280, 0, 0, "Estructura Electrónica", "9", A::Izquierda, J::ATexto, verde, Transparente,
     Times, Grupo::Rotulos},
};

// The three note markers and two wrapping notes are in Grupo::Notas. The four state swatches are
// in Grupo::Leyenda; each is a fixed 750 by 195 label, centred, with its own background colour.
constexpr DisenoEtiqueta leyenda[] = {
    {"lblInfo1", 4560, 480, 180, 195, "(1)", nullptr, A::Izquierda, J::ATexto, amarillo, Transparente, SansSerif,
     Grupo::Notas},
    {"lblGaseoso", 4800, 480, 750, 195, "Gaseoso", "14", A::Centro, J::Fijo, blanco, Rgb(0xFF0000), SansSerif,
     Grupo::Leyenda},
    {"lblSolido", 5640, 480, 750, 195, "Sólido", "16", A::Centro, J::Fijo, blanco, Rgb(0x000000), SansSerif,
     Grupo::Leyenda},
    {"lblLiquido", 4800, 720, 750, 195, "Líquido", "15", A::Centro, J::Fijo, blanco, Rgb(0x0000FF), SansSerif,
     Grupo::Leyenda},
    {"lblSintetico", 5640, 720, 750, 195, "Sintético", "17", A::Centro, J::Fijo, negro, verdeVivo, SansSerif,
     Grupo::Leyenda},
    {"lblInfo2", 4560, 1080, 180, 195, "(2)", nullptr, A::Izquierda, J::ATexto, amarillo, Transparente, SansSerif,
     Grupo::Notas},
    {"lblInfo3", 4800, 1080, 1605, 555, "Tomando como base el Carbono 12.", "18", A::Izquierda, J::Envolver, amarillo,
     Transparente, SansSerif, Grupo::Notas},
    {"lblInfo4", 4560, 1680, 180, 195, "(3)", nullptr, A::Izquierda, J::ATexto, amarillo, Transparente, SansSerif,
     Grupo::Notas},
    {"lblInfo5", 4800, 1680, 1710, 555, "En elementos gaseosos se refiere al líquido.", "19", A::Izquierda, J::Envolver,
     amarillo, Transparente, SansSerif, Grupo::Notas},
};

// The frame that holds the three order options below.
constexpr DisenoControl marcoOrdenar{"fraOrdenar", 3600, 2280, 3015, 1050, "Ordenar por...", "10", amarillo};

// Each option pairs its layout with the criterion that ordenarPor receives when it is chosen.
// optNom uses text "6", the same text as the lblNom caption.
constexpr DisenoOrden opciones[] = {
    {{"optNum", 240, 240, 2655, 255, "Número Atómico (filas)", "11", Rgb(0x00C000)}, PorNumero},
    {{"optCol", 240, 480, 2655, 255, "Grupo (columnas)", "12", Rgb(0x00C000)}, PorGrupo},
    {{"optNom", 240, 720, 2655, 255, "Nombre", "6", Rgb(0x00C000)}, PorNombre},
};

// The captions that a note of the legend refers to, and its marker.
constexpr std::pair<const char *, const char *> marcadores[] = {
    {"lblNom", " (1)"}, {"lblPesAt", " (2)"}, {"lblDensidad", " (3)"}};

} // namespace

frmTabla::frmTabla()
    : Ventana(QStringLiteral("frmTabla"), 6690, 4140, true)
{
    // Widgets created afterwards inherit this font unless they set their own, as the card's
    // picture box does with Times.
    setFont(FuenteDe(SansSerif));
    crearTarjeta();
    crearLeyenda();
    crearSelector();
    // The links' boxes reach under the language button's frames, which
    // stand above them.
    crearEnlaces();
    crearBotones();
    crearCopiar();
    crearParpadeo();
    crearCerrarYMinimizar();
    // Boxes and lists stand above the window's own labels.
    m_picTodo->raise();
    NombrarPorRotulos(this, RotulosTarjeta);
    // The main window has no Escape: its close picture ends the program.
    PonerTeclas(this, {nullptr, m_shpCopiar, m_lblImprimir});
    // The focus the window has always had: the arrow keys run through the list.
    m_cboElementos->setFocus();
}

void frmTabla::crearTarjeta()
{
    // The box is 1815 wide, the full width that lblNombre and lblElec span from x 0. Its
    // background is the highlighted-text colour.
    m_picTodo = new CajaImagen(this, QStringLiteral("picTodo"), QRect(1320, 120, 1815, 2175), ColorTextoResaltado());
    m_picTodo->setFont(FuenteDe(Times));
    const QColor linea = QColor::fromRgb(negro);
    const QString borde = QStringLiteral("lneBorde");
    // The bottom and right border lines sit at 2165 and 1800, inside the box's 2175 by 1815
    // extent, so they are not drawn past its edges.
    new Linea(m_picTodo, borde, {0, 0}, {1815, 0}, linea);
    new Linea(m_picTodo, borde, {0, 2165}, {1815, 2165}, linea);
    new Linea(m_picTodo, borde, {0, 0}, {0, 2175}, linea);
    new Linea(m_picTodo, borde, {1800, 0}, {1800, 2175}, linea);
    for (const DisenoEtiqueta &d : tarjeta)
        CrearEtiqueta(m_picTodo, d);
    // Buscar looks the labels up within m_picTodo, so it must run after the loop that creates
    // them.
    m_tarjeta = TarjetaElemento::Buscar(m_picTodo);
    PrepararNombre(m_tarjeta);
    // The name's letter takes the same colour as the box's background set at 130, replacing the
    // white given in its layout.
    m_tarjeta.lblNombre->PonerLetra(ColorTextoResaltado());
}

void frmTabla::crearLeyenda()
{
    for (const DisenoEtiqueta &d : rotulos)
        CrearEtiqueta(this, d);
    for (const DisenoEtiqueta &d : leyenda)
        CrearEtiqueta(this, d);
    // Only the "(1)" marker gets this tooltip.
    PonerConsejo(findChild<Etiqueta *>(QStringLiteral("lblInfo1")), TextoConsejo::AlNombre);
    // A note's marker stands a word space before the note, as laid out.
    for (const char *marcador : {"lblInfo1", "lblInfo2", "lblInfo4"})
        findChild<Etiqueta *>(QLatin1String(marcador))->PonerHueco(30);
}

void frmTabla::crearSelector()
{
    // The box is editable so it can show "Elementos" before anything is chosen. NoInsert keeps
    // typed text from ever adding an item.
    m_cboElementos = new QComboBox(this);
    m_cboElementos->setObjectName(QStringLiteral("cboElementos"));
    m_cboElementos->setGeometry(Twips::Rect(1380, 2640, 1700, 315));
    m_cboElementos->setFont(Fuente(QStringLiteral("Verdana"), 8.25));
    m_cboElementos->setEditable(true);
    m_cboElementos->setInsertPolicy(QComboBox::NoInsert);
    m_cboElementos->setMaxVisibleItems(8);
    m_cboElementos->setEditText(QStringLiteral("Elementos"));
    PonerTextoNombre(m_cboElementos, TextoAccesible::Elementos);
    // The box would pick the item its edit field names when Return is pressed
    // or the field loses focus. Typing picks nothing here: only the list does.
    disconnect(m_cboElementos->lineEdit(), &QLineEdit::editingFinished, m_cboElementos, nullptr);
    // activated is emitted only for a user's pick, not when the index is changed in code. This is
    // why Cargar and ordenarPor call cboElementos_Click directly.
    connect(m_cboElementos, &QComboBox::activated, this, [this] { cboElementos_Click(); });

    // CrearOpcionesOrden builds the options inside the frame. It calls the lambda with the chosen
    // option's criterion: PorNumero, PorGrupo or PorNombre.
    CrearOpcionesOrden(CrearMarco(this, marcoOrdenar), opciones, [this](int criterio) { ordenarPor(criterio); });
}

// A label that is not found is skipped. Each call appends to whatever caption the label has at
// that moment.
void frmTabla::PonerMarcadores()
{
    for (const auto &[nombre, marcador] : marcadores)
        if (auto *e = findChild<Etiqueta *>(QLatin1String(nombre)))
            e->PonerCaption(e->Caption() + QLatin1String(marcador));
}

void frmTabla::Cargar()
{
    // The timer starts before the rest of start-up. Its ticks are queued, so they run whenever
    // events are processed below.
    m_timer1->start();
    // The system's window commands stay on the task-bar entry of the borderless window.
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    DarForma(this, 275, 429);
    // The list is filled and sorted by number before either language load.
    Ordenar(m_cboElementos, PorNumero);
    PonerCaption(TituloVersion());
    // Lets the new caption and pending events be handled before the language file is read.
    QCoreApplication::processEvents();
    ArchivoIdioma = LeerIdiomaGuardado();
    // The first load runs with VentanasCargadas false and an empty window name.
    VentanasCargadas = false;
    CargarIdioma(ArchivoIdioma, QString());
    // This must be set before the call below, or cboElementos_Click would return without drawing
    // the card.
    ListaDisponible = true;
    cboElementos_Click();
    DibujarIconoCopiar(this);
    // With no primary screen the window keeps its position. Example: with an available centre of
    // (960, 520) and a rect() centre of (225, 140), the top-left moves to (735, 380).
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    show();
    QCoreApplication::processEvents();
    // The second load runs only after the window is shown, with VentanasCargadas true and this
    // window's name.
    VentanasCargadas = true;
    CargarIdioma(ArchivoIdioma, objectName());
    QCoreApplication::processEvents();
}

void frmTabla::cboElementos_Click()
{
    // Returns without doing anything until Cargar has loaded the list.
    if (!ListaDisponible)
        return;
    // The index is -1 when no item is chosen. The card is then redrawn for whatever element was
    // identified before.
    const int posicion = m_cboElementos->currentIndex();
    // NumeroDeItem turns a list position into an element number, since under the group or name
    // order the two differ.
    if (posicion >= 0)
        Identificar(static_cast<std::uint8_t>(NumeroDeItem(m_cboElementos, posicion)));
    MostrarElemento(this);
}

void frmTabla::ordenarPor(int criterio)
{
    // Ordenar does not emit activated, so the card is refreshed from the re-sorted list by calling
    // the click handler directly.
    Ordenar(m_cboElementos, criterio);
    cboElementos_Click();
}
