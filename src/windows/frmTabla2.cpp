/*
 * Runs the periodic table window: the cells, the data card, the locking box, the group headers,
 * the filters and the printouts. Each cell gets a mouse-move that shows its element unless the box
 * shpSeleccionado is locked, and a click that locks, moves or releases that box; a Pulsador runs
 * the same pair from the keyboard. Exactly one cell, m_celdaFoco, is a Tab stop. The event filter
 * moves it with the arrows, Home, End and typed symbol letters, and it follows the mouse-move path
 * on focus-in, deferring the tooltip until the key is released. Filters hide cells by letter
 * colour and clear any lock. Group captions toggle between Roman names saved in Cargar and
 * numbers.
 */
#include "frmTabla2.h"

#include "catalogue/NavegacionTabla.h"
#include "catalogue/TablaPeriodica.h"
#include "catalogue/modIdentificador.h"
#include "frmImprimir.h"
#include "language/Catalogo.h"
#include "pages/Twips.h"
#include "printing/Impresion.h"
#include "shell/Accesible.h"
#include "shell/CajaImagen.h"
#include "shell/ConsejoTextoPlano.h"
#include "shell/Control.h"
#include "shell/Controles.h"
#include "shell/Etiqueta.h"
#include "shell/Forma.h"
#include "shell/Linea.h"
#include "shell/Pulsador.h"
#include "shell/RatonTwips.h"
#include "shell/Teclado.h"
#include "shell/modGraficos.h"

#include <QKeyEvent>

#include <optional>
#include <utility>

namespace {

// Letters typed further apart than this start a new symbol.
constexpr qint64 pausaEntreLetras = 1000; // milliseconds

// The arrows, Home and End as ways through the table.
std::optional<Direccion> direccionDe(int tecla)
{
    // Any other key gives nullopt, so teclaEnCelda goes on to treat it as a letter.
    switch (tecla) {
    case Qt::Key_Up:
        return Direccion::Arriba;
    case Qt::Key_Down:
        return Direccion::Abajo;
    case Qt::Key_Left:
        return Direccion::Izquierda;
    case Qt::Key_Right:
        return Direccion::Derecha;
    case Qt::Key_Home:
        return Direccion::Inicio;
    case Qt::Key_End:
        return Direccion::Fin;
    default:
        return std::nullopt;
    }
}

// Where cell n stands on the window, in pixels.
QRect lugarCelda(int numero)
{
    // BuscarCelda is dereferenced, so numero must name an existing cell. RectanguloCelda's
    // rectangle is in twips and is converted here.
    const QRect r = RectanguloCelda(*BuscarCelda(numero));
    return Twips::Rect(r.x(), r.y(), r.width(), r.height());
}

} // namespace

frmTabla2::frmTabla2()
    : Ventana(QStringLiteral("frmTabla2"), 9435, 5715, false)
{
    PonerCaption(QStringLiteral("Zendrix"));
    setFont(FuenteDe(SansSerif));
    // m_c owns every control of the window. The card is looked up inside its picTodo.
    m_c = CrearControlesTabla2(this);
    m_tarjeta = TarjetaElemento::Buscar(m_c.picTodo);
    PrepararNombre(m_tarjeta);
    // Mouse wiring comes first; conectarTeclado ends by giving the focus to cell m_celdaFoco,
    // initially 1.
    conectar();
    conectarTeclado();
    NombrarPorRotulos(this, RotulosTarjeta);
}

void frmTabla2::conectar()
{
    for (const Celda &celda : Celdas()) {
        const int n = celda.numero;
        // n is captured by value, so each cell's handlers report their own element number.
        connect(lbl(n)->Raton(), &RatonTwips::MouseMove, this, [this, n] { lbl_MouseMove(n); });
        connect(lbl(n), &Etiqueta::Click, this, [this, n] { lbl_Click(n); });
    }
    for (Etiqueta *grupo : m_c.lblGrupo)
        connect(grupo, &Etiqueta::Click, this, &frmTabla2::lblGrupo_Click);
    for (int i = 0; i < NumeroFiltros; ++i) {
        const DisenoFiltro &filtro = Filtros[i];
        // m_c.opt is indexed in the same order as Filtros, so option i applies Filtros[i].
        connect(m_c.opt[static_cast<std::size_t>(i)], &Opcion::Elegida, this, [this, &filtro] { opt_Click(filtro); });
    }
    // Closing only hides the window; it stays loaded with its state.
    connect(m_c.picCerrar, &CajaImagen::Click, this, &QWidget::hide);
    connect(m_c.lblImprimir, &Etiqueta::Click, this, &frmTabla2::lblImprimir_Click);
    connect(m_c.lblImprimirTabla, &Etiqueta::Click, this, &frmTabla2::lblImprimirTabla_Click);
}

void frmTabla2::conectarTeclado()
{
    for (const Celda &celda : Celdas()) {
        const int n = celda.numero;
        Etiqueta *e = lbl(n);
        // The false keeps the cell out of the Tab order here; ponerCeldaFoco decides which cell is
        // reached by Tab.
        const Pulsador *p = Pulsador::Hacer(e, e->Letra(), Pulsador::Papel::Celda, false, QMargins(5, 5, 5, 5));
        // What the mouse does to reach the cell, then its click.
        connect(p, &Pulsador::Pulsado, this, [this, n] {
            lbl_MouseMove(n);
            lbl_Click(n);
        });
        // The filter receives each cell's key presses, key releases and focus changes.
        e->installEventFilter(this);
    }
    // Every header is a button for screen readers; Tab stops at the first.
    for (std::size_t i = 0; i < m_c.lblGrupo.size(); ++i) {
        // Only the first header, where i is 0, becomes a Tab stop.
        const Pulsador *p = Pulsador::Hacer(m_c.lblGrupo[i], m_c.lblGrupo[i]->Letra(), Pulsador::Papel::Boton, i == 0);
        connect(p, &Pulsador::Pulsado, this, &frmTabla2::lblGrupo_Click);
    }
    // The main window leaves the first slot empty because it has no Escape; here that slot takes
    // the close picture.
    PonerTeclas(this, {m_c.picCerrar, nullptr, m_c.lblImprimirTabla});
    // Opened, the window gives the keyboard to the cells.
    ponerCeldaFoco(m_celdaFoco);
    lbl(m_celdaFoco)->setFocus();
}

bool frmTabla2::eventFilter(QObject *objeto, QEvent *e)
{
    // Events of any other object pass through untouched.
    if (!EsCeldaElemento(objeto))
        return false;
    // The press is consumed only when teclaEnCelda handled it.
    if (e->type() == QEvent::KeyPress)
        return teclaEnCelda(static_cast<QKeyEvent *>(e));
    // A tooltip goes when a key is let go: it shows once the key that moved
    // the focus is.
    if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(e)->isAutoRepeat() &&
        std::exchange(m_consejoPendiente, false))
        MostrarConsejo(lbl(m_celdaFoco));
    if (e->type() == QEvent::FocusIn) {
        // Reached by Tab or moved by the keys, not given back to the window.
        const Qt::FocusReason razon = static_cast<QFocusEvent *>(e)->reason();
        // Focus given by a mouse press or by window activation is ignored. moverFoco uses
        // OtherFocusReason, so key moves land here.
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason || razon == Qt::OtherFocusReason)
            seguirConTeclado(Tag(objeto).toInt());
    }
    // Every other event is left to the cell.
    return false;
}

bool frmTabla2::teclaEnCelda(const QKeyEvent *k)
{
    // Hidden, filtered-out cells are skipped by both the arrow moves and the symbol search.
    const auto visible = [this](int n) { return !lbl(n)->isHidden(); };
    // KeypadModifier is masked off so keypad arrows count. Shift or any other modifier stops the
    // arrows from moving the focus.
    if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (const std::optional<Direccion> d = direccionDe(k->key())) {
            moverFoco(CeldaHacia(m_celdaFoco, *d, visible));
            return true;
        }
    }
    const QString letra = k->text();
    // Only a single letter counts. Shift is allowed, while Ctrl, Alt or Meta leave the key to
    // others.
    if (letra.size() != 1 || !letra.front().isLetter() ||
        (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // The buffer restarts on the first letter or after more than 1000 ms since the previous one.
    if (!m_ultimaLetra.isValid() || m_ultimaLetra.hasExpired(pausaEntreLetras))
        m_tecleado.clear();
    m_ultimaLetra.start();
    m_tecleado += letra;
    int n = CeldaPorSimbolo(m_tecleado, visible);
    // With several letters and no match, the search restarts from the new letter alone: if "Bz"
    // finds no cell, "z" is tried.
    if (n == 0 && m_tecleado.size() > 1) {
        m_tecleado = letra;
        n = CeldaPorSimbolo(m_tecleado, visible);
    }
    if (n != 0)
        moverFoco(n);
    // A letter is consumed even when no cell matches.
    return true;
}

// Tab stops at one cell at a time, the one with the focus.
void frmTabla2::ponerCeldaFoco(int numero)
{
    // lbl must not return nullptr for either number, so both must be existing cells.
    lbl(m_celdaFoco)->setFocusPolicy(Qt::NoFocus);
    m_celdaFoco = numero;
    lbl(numero)->setFocusPolicy(Qt::TabFocus);
}

void frmTabla2::moverFoco(int numero)
{
    PonerModoTeclado(this);
    // Skipping an already focused cell avoids a repeated FocusIn and tooltip.
    if (numero == m_celdaFoco && lbl(numero)->hasFocus())
        return;
    ponerCeldaFoco(numero);
    // OtherFocusReason lets eventFilter run seguirConTeclado for the new cell.
    lbl(numero)->setFocus(Qt::OtherFocusReason);
}

// What the mouse passing over the cell does: the box, the name bar and the
// tooltip.
void frmTabla2::seguirConTeclado(int numero)
{
    lbl_MouseMove(numero);
    // The tooltip waits for the key release handled in eventFilter.
    m_consejoPendiente = true;
}

// The cell the box is locked on, which screen readers hear as selected.
void frmTabla2::ponerBloqueada(int numero)
{
    // 0 means no cell is locked, so there is nothing to deselect or select.
    if (m_bloqueada)
        PonerSeleccionada(lbl(m_bloqueada), false);
    m_bloqueada = numero;
    if (numero)
        PonerSeleccionada(lbl(numero), true);
}

void frmTabla2::Cargar()
{
    DarForma(this, 382, 612);
    // The captions read here, before any toggle, are the ones ponerGruposRomanos restores.
    for (int i = 0; i < NumeroGrupos; ++i)
        m_gruposRomanos[static_cast<std::size_t>(i)] = m_c.lblGrupo[static_cast<std::size_t>(i)]->Caption();
    // The card starts on element 1.
    lbl_MouseMove(1);
}

Etiqueta *frmTabla2::lbl(int numero) const
{
    // Returns nullptr for 113 and out-of-range numbers instead of indexing m_c.lbl.
    return BuscarCelda(numero) ? m_c.lbl[static_cast<std::size_t>(numero)] : nullptr;
}

FiltroTabla frmTabla2::FiltroSeleccionado() const
{
    for (const Opcion *o : m_c.opt)
        if (o->isChecked())
            return static_cast<FiltroTabla>(o->property("FiltroTabla").toUInt());
    // 0 when no option is checked.
    return 0;
}

void frmTabla2::lbl_MouseMove(int numero)
{
    // While the box is visible it is locked, and passing over cells changes nothing.
    if (!m_c.shpSeleccionado->isHidden())
        return;
    Identificar(static_cast<std::uint8_t>(numero));
    MostrarElemento(this);
}

bool frmTabla2::bloqueadoEn(int numero) const
{
    // The box counts as locked on a cell only when it is visible and sits at that cell's top-left.
    return !m_c.shpSeleccionado->isHidden() && m_c.shpSeleccionado->pos() == lugarCelda(numero).topLeft();
}

void frmTabla2::lbl_Click(int numero)
{
    Forma *marco = m_c.shpSeleccionado;
    // Clicking the locked cell again releases the box.
    if (bloqueadoEn(numero)) {
        marco->hide();
        ponerInfo(TextoSiguiendo);
        ponerBloqueada(0);
    } else if (!marco->isHidden()) {
        marco->move(lugarCelda(numero).topLeft());
        Identificar(static_cast<std::uint8_t>(numero));
        MostrarElemento(this);
        ponerBloqueada(numero);
    } else {
        // The move that reached the cell has already shown its element.
        marco->move(lugarCelda(numero).topLeft());
        marco->show();
        ponerInfo(TextoBloqueado);
        ponerBloqueada(numero);
    }
}

void frmTabla2::ponerInfo(int texto)
{
    PonerTag(m_c.lblInfo, QString::number(texto));
    // Tag keeps the text number; the caption comes from Textos at that index.
    m_c.lblInfo->PonerCaption(Textos[static_cast<std::size_t>(texto)]);
}

void frmTabla2::lblGrupo_Click()
{
    // A first header reading "IA" means the Roman names are showing now.
    const bool romanos = m_c.lblGrupo[0]->Caption() == QLatin1String("IA");
    if (romanos)
        ponerNumerosDeGrupo();
    else
        ponerGruposRomanos();
    // The VIIIB lines show only with the Roman names.
    for (Linea *l : m_c.lneGrupoVIIIB)
        l->setVisible(!romanos);
}

void frmTabla2::ponerNumerosDeGrupo()
{
    // Worked through: i 0 to 6 give 1 to 7, i 7 gets " 8 9 10" and sets v to 10, and i 8 then
    // gives 11.
    std::uint8_t v = 0;
    for (std::size_t i = 0; i < m_c.lblGrupo.size(); ++i) {
        ++v;
        if (i == 7) {
            // One caption spreads 8, 9 and 10 over the three columns of VIIIB.
            m_c.lblGrupo[i]->PonerCaption(QStringLiteral(" 8      9     10"));
            v = 10;
        } else {
            m_c.lblGrupo[i]->PonerCaption(QString::number(v));
        }
    }
}

void frmTabla2::ponerGruposRomanos()
{
    for (std::size_t i = 0; i < m_c.lblGrupo.size(); ++i)
        m_c.lblGrupo[i]->PonerCaption(m_gruposRomanos[i]);
}

void frmTabla2::opt_Click(const DisenoFiltro &filtro)
{
    // A filter change always releases any lock.
    ponerInfo(TextoSiguiendo);
    m_c.shpSeleccionado->hide();
    ponerBloqueada(0);
    const Filtro &f = *FiltroDe(filtro.codigo);
    for (const Celda &celda : Celdas()) {
        Etiqueta *e = lbl(celda.numero);
        // Whether a cell passes depends only on its letter colour.
        e->setVisible(PasaFiltro(f, e->Letra().rgba()));
    }
    for (Linea *l : m_c.lneLanAct)
        l->setVisible(filtro.lineasLanAct);
    // Tab keeps reaching the cells while any shows.
    if (lbl(m_celdaFoco)->isHidden())
        if (const int primera = PrimeraCelda([this](int n) { return !lbl(n)->isHidden(); }))
            ponerCeldaFoco(primera);
}

void frmTabla2::lblImprimir_Click()
{
    // Printing is prepared before frmImprimir is shown, as the main window's print button does.
    PrepararImpresion(this);
    MostrarVentana(QStringLiteral("frmImprimir"));
}

void frmTabla2::lblImprimirTabla_Click()
{
    ImprimirTabla(FiltroSeleccionado(), Letras());
}

LetrasCeldas frmTabla2::Letras() const
{
    LetrasCeldas letras;
    // -2 remains at every index that Celdas() does not cover.
    letras.fill(-2);
    for (const Celda &celda : Celdas())
        letras[celda.numero] = ValorDeColor(lbl(celda.numero)->Letra());
    return letras;
}
