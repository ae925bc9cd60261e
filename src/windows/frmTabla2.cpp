#include "frmTabla2.h"

#include "catalogue/TablaPeriodica.h"
#include "catalogue/modIdentificador.h"
#include "frmImprimir.h"
#include "language/Catalogo.h"
#include "pages/Twips.h"
#include "printing/Impresion.h"
#include "shell/CajaImagen.h"
#include "shell/Control.h"
#include "shell/Controles.h"
#include "shell/Etiqueta.h"
#include "shell/Forma.h"
#include "shell/Linea.h"
#include "shell/RatonTwips.h"
#include "shell/modGraficos.h"

namespace {

// Where cell n stands on the window, in pixels.
QRect lugarCelda(int numero)
{
    const QRect r = RectanguloCelda(*BuscarCelda(numero));
    return Twips::Rect(r.x(), r.y(), r.width(), r.height());
}

} // namespace

frmTabla2::frmTabla2()
    : Ventana(QStringLiteral("frmTabla2"), 9435, 5715, false)
{
    PonerCaption(QStringLiteral("Zendrix"));
    setFont(FuenteDe(SansSerif));
    m_c = CrearControlesTabla2(this);
    m_tarjeta = TarjetaElemento::Buscar(m_c.picTodo);
    PrepararNombre(m_tarjeta);
    conectar();
}

void frmTabla2::conectar()
{
    for (const Celda &celda : Celdas()) {
        const int n = celda.numero;
        connect(lbl(n)->Raton(), &RatonTwips::MouseMove, this, [this, n] { lbl_MouseMove(n); });
        connect(lbl(n), &Etiqueta::Click, this, [this, n] { lbl_Click(n); });
    }
    for (Etiqueta *grupo : m_c.lblGrupo)
        connect(grupo, &Etiqueta::Click, this, &frmTabla2::lblGrupo_Click);
    for (int i = 0; i < NumeroFiltros; ++i) {
        const DisenoFiltro &filtro = Filtros[i];
        connect(m_c.opt[static_cast<std::size_t>(i)], &Opcion::clicked, this, [this, &filtro] { opt_Click(filtro); });
    }
    connect(m_c.picCerrar, &CajaImagen::Click, this, &QWidget::hide);
    connect(m_c.lblImprimir, &Etiqueta::Click, this, &frmTabla2::lblImprimir_Click);
    connect(m_c.lblImprimirTabla, &Etiqueta::Click, this, &frmTabla2::lblImprimirTabla_Click);
}

void frmTabla2::Cargar()
{
    DarForma(this, 382, 612);
    for (int i = 0; i < NumeroGrupos; ++i)
        m_gruposRomanos[static_cast<std::size_t>(i)] = m_c.lblGrupo[static_cast<std::size_t>(i)]->Caption();
    lbl_MouseMove(1);
}

Etiqueta *frmTabla2::lbl(int numero) const
{
    return BuscarCelda(numero) ? m_c.lbl[static_cast<std::size_t>(numero)] : nullptr;
}

FiltroTabla frmTabla2::FiltroSeleccionado() const
{
    for (const Opcion *o : m_c.opt)
        if (o->isChecked())
            return static_cast<FiltroTabla>(o->property("FiltroTabla").toUInt());
    return 0;
}

void frmTabla2::lbl_MouseMove(int numero)
{
    if (!m_c.shpSeleccionado->isHidden())
        return;
    Identificar(static_cast<std::uint8_t>(numero));
    MostrarElemento(this);
}

bool frmTabla2::bloqueadoEn(int numero) const
{
    return !m_c.shpSeleccionado->isHidden() && m_c.shpSeleccionado->pos() == lugarCelda(numero).topLeft();
}

void frmTabla2::lbl_Click(int numero)
{
    Forma *marco = m_c.shpSeleccionado;
    if (bloqueadoEn(numero)) {
        marco->hide();
        ponerInfo(TextoSiguiendo);
    } else if (!marco->isHidden()) {
        marco->move(lugarCelda(numero).topLeft());
        Identificar(static_cast<std::uint8_t>(numero));
        MostrarElemento(this);
    } else {
        // The move that reached the cell has already shown its element.
        marco->move(lugarCelda(numero).topLeft());
        marco->show();
        ponerInfo(TextoBloqueado);
    }
}

void frmTabla2::ponerInfo(int texto)
{
    PonerTag(m_c.lblInfo, QString::number(texto));
    m_c.lblInfo->PonerCaption(Textos[static_cast<std::size_t>(texto)]);
}

void frmTabla2::lblGrupo_Click()
{
    const bool romanos = m_c.lblGrupo[0]->Caption() == QLatin1String("IA");
    if (romanos)
        ponerNumerosDeGrupo();
    else
        ponerGruposRomanos();
    for (Linea *l : m_c.lneGrupoVIIIB)
        l->setVisible(!romanos);
}

void frmTabla2::ponerNumerosDeGrupo()
{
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
    ponerInfo(TextoSiguiendo);
    m_c.shpSeleccionado->hide();
    const Filtro &f = *FiltroDe(filtro.codigo);
    for (const Celda &celda : Celdas()) {
        Etiqueta *e = lbl(celda.numero);
        e->setVisible(PasaFiltro(f, e->Letra().rgba()));
    }
    for (Linea *l : m_c.lneLanAct)
        l->setVisible(filtro.lineasLanAct);
}

void frmTabla2::lblImprimir_Click()
{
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
    letras.fill(-2);
    for (const Celda &celda : Celdas())
        letras[celda.numero] = ValorDeColor(lbl(celda.numero)->Letra());
    return letras;
}
