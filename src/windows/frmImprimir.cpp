/*
 * Builds the print window: a fixed element card of ruling lines, captions and value labels laid
 * out from constexpr tables in twips, two margin boxes, the print button, the copy circle, the
 * close picture and a hidden canvas. PrepararImpresion reads the atomic number from another
 * window's card and identifies that element. It then fills this card through MostrarElemento and
 * adds the state, the kind and a one-line density. Hoja collects the captions and margins as shown
 * for ImprimirDatos. Copiar and CopiarVentana send every window's copy requests on, with
 * lienzoCopia loading this window so its canvas can compose the picture.
 */
#include "frmImprimir.h"

#include "catalogue/modIdentificador.h"
#include "language/Catalogo.h"
#include "pages/Twips.h"
#include "printing/Impresion.h"
#include "shell/BotonEtiqueta.h"
#include "shell/CajaImagen.h"
#include "shell/Control.h"
#include "shell/Controles.h"
#include "shell/Diseno.h"
#include "shell/Etiqueta.h"
#include "shell/Forma.h"
#include "shell/Linea.h"
#include "shell/Pulsador.h"
#include "shell/Teclado.h"
#include "shell/modGraficos.h"

#include <QLineEdit>
#include <QMouseEvent>

using namespace Colores;

namespace {

using A = Alineacion;
using J = Ajuste;

// Stands for the system highlight colour in the table; set when built.
constexpr QRgb resaltado = Rgb(0x000080);

// The name, symbol, number and valency values use the bold font; every other value uses the plain
// one.
constexpr DisenoFuente sansValor{"MS Sans Serif", 12, false};
constexpr DisenoFuente sansValorNegrita{"MS Sans Serif", 12, true};

// The captions of the card, sized to their text.
constexpr DisenoEtiqueta rotulos[] = {
    {"lblNombre2", 330, 600, 0, 0, "Nombre", "6", A::Izquierda, J::ATexto, negro, Transparente, SansSerifMediana,
     Grupo::Rotulos},
    {"lblSim2", 330, 1020, 0, 0, "Símbolo", "5", A::Izquierda, J::ATexto, negro, Transparente, SansSerifMediana,
     Grupo::Rotulos},
    {"lblNum2", 330, 1500, 0, 0, "Nº atómico", "1", A::Izquierda, J::ATexto, negro, Transparente, SansSerifMediana,
     Grupo::Rotulos},
    {"lblEstado2", 330, 1950, 0, 0, "Estado", "101", A::Izquierda, J::ATexto, negro, Transparente, SansSerifMediana,
     Grupo::Rotulos},
    {"lblPropiedades2", 330, 2400, 0, 0, "Propiedades", "102", A::Izquierda, J::ATexto, negro, Transparente,
     SansSerifMediana, Grupo::Rotulos},
    {"lblPeso2", 330, 2850, 0, 0, "Peso atómico", "7", A::Izquierda, J::ATexto, negro, Transparente, SansSerifMediana,
     Grupo::Rotulos},
    {"lblEbu2", 4275, 1020, 0, 0, "P. de ebullición", "2", A::Izquierda, J::ATexto, negro, Transparente,
     SansSerifMediana, Grupo::Rotulos},
    {"lblFus2", 4275, 1500, 0, 0, "P. de fusión", "3", A::Izquierda, J::ATexto, negro, Transparente, SansSerifMediana,
     Grupo::Rotulos},
    {"lblDen2", 4275, 1950, 0, 0, "Densidad", "4", A::Izquierda, J::ATexto, negro, Transparente, SansSerifMediana,
     Grupo::Rotulos},
    {"lblVale2", 4275, 2400, 0, 0, "Valencia", "8", A::Izquierda, J::ATexto, negro, Transparente, SansSerifMediana,
     Grupo::Rotulos},
    {"lblElec2", 4275, 2850, 0, 0, "Estr. Electrónica", "9", A::Izquierda, J::ATexto, negro, Transparente,
     SansSerifMediana, Grupo::Rotulos},
};

// The values: the nine labels of an element card, the state and the kind.
constexpr DisenoEtiqueta valores[] = {
    {"lblNombre", 2295, 600, 1575, 360, "", nullptr, A::Izquierda, J::Fijo, Rgb(0x0000C0), Transparente,
     sansValorNegrita},
    {"lblSim", 2295, 1020, 1575, 360, "", nullptr, A::Izquierda, J::Fijo, resaltado, Transparente, sansValorNegrita},
    {"lblNum", 2295, 1500, 1575, 360, "", nullptr, A::Izquierda, J::Fijo, negro, Transparente, sansValorNegrita},
    {"lblEstado", 2295, 1950, 1575, 360, "", nullptr, A::Izquierda, J::Fijo, negro, Transparente, sansValor},
    {"lblPropiedades", 2295, 2400, 1575, 360, "", nullptr, A::Izquierda, J::Fijo, negro, Transparente, sansValor},
    {"lblPeso", 2295, 2850, 1575, 360, "", nullptr, A::Izquierda, J::Fijo, rojoOscuro, Transparente, sansValor},
    {"lblEbu", 6540, 1020, 2655, 360, "", nullptr, A::Izquierda, J::Fijo, negro, Transparente, sansValor},
    {"lblFus", 6540, 1500, 2655, 360, "", nullptr, A::Izquierda, J::Fijo, negro, Transparente, sansValor},
    {"lblDen", 6540, 1950, 2655, 360, "", nullptr, A::Izquierda, J::Fijo, purpura, Transparente, sansValor},
    {"lblVale", 6540, 2400, 2655, 360, "", nullptr, A::Izquierda, J::Fijo, negro, Transparente, sansValorNegrita},
    {"lblElec", 6540, 2850, 2655, 360, "", nullptr, A::Izquierda, J::Fijo, verdeOscuro, Transparente, sansValor},
};

// One ruling line of the card; nombre becomes the Linea's object name.
struct DisenoLinea
{
    const char *nombre;
    int x1, y1, x2, y2; // twips
};

// The ruling of the card.
constexpr DisenoLinea lineas[] = {
    {"Line2", 180, 480, 4145, 480},    {"Line5", 180, 960, 9240, 960},    {"Line4", 180, 1380, 9240, 1380},
    {"Line6", 180, 1830, 9240, 1830},  {"Line7", 180, 2280, 9240, 2280},  {"Line8", 180, 2730, 9240, 2730},
    {"Line9", 180, 3195, 9248, 3195},  {"Line1", 180, 3188, 180, 480},    {"Line10", 2160, 3188, 2160, 480},
    {"Line11", 4140, 3188, 4140, 480}, {"Line12", 6420, 3195, 6420, 960}, {"Line13", 9240, 3195, 9240, 960},
};

// The frame that holds the margin captions and boxes; they are created as its children, so their
// positions count from its corner, not the window's.
constexpr DisenoControl marcoAjustar{"fraAjustar", 120, 3360, 1935, 975, "En centímetros:", "110", amarillo};

// Named for screen readers by the last two pairs of rotulosDeValores, which tie them to txtSup and
// txtLat.
constexpr DisenoEtiqueta rotulosMargen[] = {
    {"lblSup", 120, 240, 1215, 255, "Superior (en cm):", "104", A::Izquierda, J::Fijo, verde, Transparente, SansSerif,
     Grupo::Margenes},
    {"lblIzq", 120, 525, 1215, 255, "Lateral (en cm):", "105", A::Izquierda, J::Fijo, verde, Transparente, SansSerif,
     Grupo::Margenes},
};

// Never translated: no Tag.
constexpr DisenoEtiqueta escala = {
    "lblEscala", 240,          120,       0,        0,     "1:1   (16 cm x 9 cm)",
    nullptr,     A::Izquierda, J::ATexto, amarillo, negro, TimesNegrita,
};

// The captions that name the card's values and the margins for screen readers.
constexpr RotuloDeValor rotulosDeValores[] = {
    {"lblNombre2", "lblNombre"},
    {"lblSim2", "lblSim"},
    {"lblNum2", "lblNum"},
    {"lblEstado2", "lblEstado"},
    {"lblPropiedades2", "lblPropiedades"},
    {"lblPeso2", "lblPeso"},
    {"lblEbu2", "lblEbu"},
    {"lblFus2", "lblFus"},
    {"lblDen2", "lblDen"},
    {"lblVale2", "lblVale"},
    {"lblElec2", "lblElec"},
    {"lblSup", "txtSup"},
    {"lblIzq", "txtLat"},
};

// A caption over two offset shapes; crearBotones connects the caption's click, so the caption is
// what prints.
constexpr DisenoBoton imprimir = {
    {"lblImprimir", 5310, 3825, 1095, 255, "IMPRIMIR", "22", A::Centro, J::Fijo, verdeVivo, Transparente,
     SansSerifNegrita},
    {"shpImprimir", 5280, 3750, 1155, 375, rojo},
    {"shpImprimir2", 5280, 3720, 1155, 375, rojoOscuro},
};

// Returns one margin box owned by padre, at x 1440 twips inside the frame, limited to four
// characters and starting at "2". The text is never parsed here; Hoja passes it on as typed.
QLineEdit *crearMargen(QWidget *padre, const char *nombre, int arriba)
{
    auto *caja = new QLineEdit(padre);
    caja->setObjectName(QLatin1String(nombre));
    caja->setGeometry(Twips::Rect(1440, arriba, 495, 285));
    caja->setFont(FuenteDe(SansSerifNegrita));
    caja->setFrame(true);
    PonerColores(caja, QColor(255, 255, 255), QColor(0, 0, 0));
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 255));
    caja->setPalette(p);
    caja->setMaxLength(4);
    caja->setText(QStringLiteral("2"));
    return caja;
}

} // namespace

// The card must exist before NombrarPorRotulos, which pairs captions with the value labels by
// name, and the margins before the focus line, which uses m_txtSup.
frmImprimir::frmImprimir()
    : Ventana(QStringLiteral("frmImprimir"), 9480, 4530, false)
{
    setFont(FuenteDe(SansSerif));
    PonerCaption(QStringLiteral("Imprimir"));
    crearTarjeta();
    crearMargenes();
    crearBotones();
    NombrarPorRotulos(this, rotulosDeValores);
    // The focus a window opened by the mouse has always had.
    m_txtSup->setFocus();
}

// Creates the card's widgets in order: the canvas, the white ground, the lines, the captions, then
// the values, with the scale caption last.
void frmImprimir::crearTarjeta()
{
    // The canvas of the clipboard picture, never shown, where the sheet lies.
    m_picParaImprimirTodo =
        new CajaImagen(this, QStringLiteral("picParaImprimirTodo"), QRect(140, 415, 9195, 2850), QColor(255, 255, 255));
    m_picParaImprimirTodo->hide();
    // The white ground lies behind the card.
    auto *fondo = new Forma(this, QStringLiteral("shpFondo"), QRect(120, 405, 9225, 2880), Forma::Tipo::Rectangulo,
                            QColor(255, 255, 255));
    fondo->PonerRelleno(QColor(255, 255, 255));
    for (const DisenoLinea &l : lineas)
        new Linea(this, QLatin1String(l.nombre), {l.x1, l.y1}, {l.x2, l.y2}, QColor(0, 0, 0));
    for (const DisenoEtiqueta &d : rotulos)
        CrearEtiqueta(this, d);
    for (const DisenoEtiqueta &d : valores)
        CrearEtiqueta(this, d);
    // TarjetaElemento::Buscar finds the value labels by name, so it must follow the loops that
    // create them; m_tarjeta keeps pointers to those labels.
    m_tarjeta = TarjetaElemento::Buscar(this);
    PrepararNombre(m_tarjeta);
    // The designed symbol colour is replaced by ColorResaltado() when the window is built; Hoja
    // sends the same colour to the printout.
    m_tarjeta.lblSim->PonerLetra(ColorResaltado());
    // These two labels are created by the valores loop like the rest and kept in their own fields,
    // which Hoja and PrepararImpresion read.
    m_lblEstado = findChild<Etiqueta *>(QStringLiteral("lblEstado"));
    m_lblPropiedades = findChild<Etiqueta *>(QStringLiteral("lblPropiedades"));
    CrearEtiqueta(this, escala);
}

// The two boxes are created after the captions, inside the same frame, 240 twips apart.
void frmImprimir::crearMargenes()
{
    Marco *marco = CrearMarco(this, marcoAjustar);
    for (const DisenoEtiqueta &d : rotulosMargen)
        CrearEtiqueta(marco, d);
    m_txtSup = crearMargen(marco, "txtSup", 240);
    m_txtLat = crearMargen(marco, "txtLat", 480);
}

// The print caption prints the sheet as it stands at the moment of the click. The copy circle
// copies what captura names. The close picture only hides the window, and PonerTeclas receives
// close, copy and print in that order.
void frmImprimir::crearBotones()
{
    const BotonEtiqueta boton = CrearBotonEtiqueta(this, imprimir);
    connect(boton.etiqueta, &Etiqueta::Click, this, [this] { ImprimirDatos(Hoja()); });
    Forma *copiar = CrearCirculoCopiar(this, 8880, 3390);
    connect(Pulsador::De(copiar), &Pulsador::Pulsado, this, [this] { CopiarVentana(this, captura()); });
    CajaImagen *cerrar = CrearBotonCerrar(this, 8840, 120);
    connect(cerrar, &CajaImagen::Click, this, &QWidget::hide);
    PonerTeclas(this, {cerrar, copiar, boton.etiqueta});
}

CapturaCopia frmImprimir::captura() const
{
    // The sheet where it lies, at the canvas's designed size: the canvas
    // itself holds the last picture, whatever its kind.
    return {m_picParaImprimirTodo, m_picParaImprimirTodo->size(), TipoDatos, {}};
}

// Gives the window its shape and paints its copy circle's icon.
void frmImprimir::Cargar()
{
    DarForma(this, 303, 614);
    DibujarIconoCopiar(this);
}

// Builds the sheet from the captions as displayed, not from element data, so it prints whatever
// PrepararImpresion last wrote, with the margins as raw text and the highlight colour converted by
// ValorDeColor.
HojaDatos frmImprimir::Hoja() const
{
    const TarjetaElemento &t = m_tarjeta;
    HojaDatos h;
    h.margenSuperior = m_txtSup->text();
    h.margenLateral = m_txtLat->text();
    h.nombre = t.lblNombre->Caption();
    h.simbolo = t.lblSim->Caption();
    h.numero = t.lblNum->Caption();
    h.valencia = t.lblVale->Caption();
    h.peso = t.lblPeso->Caption();
    h.densidad = t.lblDen->Caption();
    h.estructura = t.lblElec->Caption();
    h.propiedades = m_lblPropiedades->Caption();
    h.ebullicion = t.lblEbu->Caption();
    h.fusion = t.lblFus->Caption();
    h.estado = m_lblEstado->Caption();
    h.resaltado = ValorDeColor(ColorResaltado());
    return h;
}

// After the base handling, the press point goes from pixels to twips and is offered to Copiar
// together with what this window copies.
void frmImprimir::mousePressEvent(QMouseEvent *e)
{
    Ventana::mousePressEvent(e);
    Copiar(this, Twips::DesdePixeles(e->position().toPoint()), captura());
}

namespace {

// Loads the window by name; the cast yields null when nothing loads or the result is not a
// frmImprimir.
frmImprimir *ventanaImprimir()
{
    return qobject_cast<frmImprimir *>(CargarVentana(QStringLiteral("frmImprimir")));
}

// A caption from a text number, with that number as Tag so that a language
// load translates it again; text 0 leaves the label as it was.
void ponerTexto(Etiqueta *etiqueta, int texto)
{
    // Text numbers of 0 or below return at once. For texto 7 the Tag becomes "7" and the caption
    // becomes Textos[7].
    if (texto <= 0)
        return;
    PonerTag(etiqueta, QString::number(texto));
    etiqueta->PonerCaption(Textos[static_cast<std::size_t>(texto)]);
}

} // namespace

// Does nothing without a window, a card, or a numeric atomic number. A caption of "26" gives 26;
// an empty caption, "-1" or "abc" leaves ok false.
void PrepararImpresion(const Ventana *ventana)
{
    const TarjetaElemento *origen = ventana ? ventana->Tarjeta() : nullptr;
    bool ok = false;
    const uint numero = origen ? origen->lblNum->Caption().toUInt(&ok) : 0;
    // Values above 255 would not fit the uint8_t that Identificar receives, so they are rejected
    // rather than wrapped.
    if (!ok || numero > 255)
        return;
    // The print window loads only after the number has passed, so an unusable card never loads it.
    frmImprimir *hoja = ventanaImprimir();
    if (!hoja)
        return;

    // Identificar comes first because the lines after it read ElementoActual for this element.
    Identificar(static_cast<std::uint8_t>(numero));
    MostrarElemento(hoja);
    // The state text is chosen from the element's three colour components and the kind from its
    // atomic number; either text number may be 0, which keeps the caption MostrarElemento left.
    ponerTexto(hoja->lblEstado(),
               TextoDeEstado(ValorRgb(ElementoActual.Rojo, ElementoActual.Verde, ElementoActual.Azul)));
    ponerTexto(hoja->lblPropiedades(), TextoDeTipoDeElemento(ElementoActual.NumeroAtomico));
    // The density is rewritten from the caption MostrarElemento has just filled, so this must stay
    // after that call.
    Etiqueta *densidad = hoja->Tarjeta()->lblDen;
    densidad->PonerCaption(DensidadEnUnaLinea(densidad->Caption()));
}

namespace {

// The print window's canvas, where every clipboard picture is composed.
CajaImagen *lienzoCopia()
{
    // Loading here is what loads the print window the first time a copy needs a canvas; the result
    // is null when it cannot load.
    const frmImprimir *hoja = ventanaImprimir();
    return hoja ? hoja->picParaImprimirTodo() : nullptr;
}

} // namespace

bool Copiar(Ventana *ventana, QPoint twips, const CapturaCopia &captura)
{
    // lienzoCopia is passed as a function, so the canvas is looked up only when it is called, not
    // on every press.
    return PulsarCopiar(ventana, twips, captura, lienzoCopia);
}

void CopiarVentana(Ventana *ventana, const CapturaCopia &captura)
{
    // Forwards to the overload that takes the canvas lookup, with the same lienzoCopia.
    CopiarVentana(ventana, captura, lienzoCopia);
}
