#include "frmGraficas.h"

#include "catalogue/modOrdenar.h"
#include "copy/CopiarImagen.h"
#include "frmImprimir.h"
#include "pages/Twips.h"
#include "pages/modCopiar.h"
#include "pages/modGraficas.h"
#include "printing/Impresion.h"
#include "shell/BotonEtiqueta.h"
#include "shell/CajaImagen.h"
#include "shell/Control.h"
#include "shell/Controles.h"
#include "shell/Diseno.h"
#include "shell/Etiqueta.h"
#include "shell/ListaElementos.h"
#include "shell/Pulsador.h"
#include "shell/RatonTwips.h"
#include "shell/TarjetaElemento.h"
#include "shell/Teclado.h"
#include "shell/modGraficos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>

using namespace Colores;

namespace {

using A = Alineacion;
using J = Ajuste;

constexpr DisenoEtiqueta rotulos[] = {
    {"txtInfoElemento", 100, 4323, 7585, 195, "", nullptr, A::Centro, J::Fijo, negro, gris, SansSerif},
    {"lblMostrar", 1560, 4560, 0, 0, "Mostrar...", "52", A::Izquierda, J::ATexto, amarillo, Rgb(0x000000), SansSerif},
    {"lblPuntoCero", 240, 4540, 1150, 210, "Punto \"0\"", "130", A::Centro, J::Fijo, amarillo, azulClaro, SansSerif},
};

constexpr DisenoEtiqueta extremos[] = {
    {"lblValorMin", 120, 240, 2055, 255, "Mínimo", "133", A::Izquierda, J::Fijo, gris, Transparente, SansSerif,
     Grupo::Extremos},
    {"lblValorMax", 120, 495, 2055, 255, "Máximo", "134", A::Izquierda, J::Fijo, gris, Transparente, SansSerif,
     Grupo::Extremos},
};

constexpr DisenoBoton imprimir = {
    {"lblImprimirGrafica", 270, 4905, 1095, 375, "IMPRIMIR GRÁFICA", "135", A::Centro, J::Envolver, Rgb(0x00FF00),
     Transparente, SansSerifNegrita},
    {"shpImprimirGrafica", 240, 4830, 1155, 540, Rgb(0xFF0000)},
    {"shpImprimirGrafica2", 240, 4800, 1155, 540, Rgb(0xC00000)},
};

constexpr DisenoOrden opciones[] = {
    {{"optNum", 240, 240, 1935, 255, "Número Atómico (filas)", "11", Rgb(0x00C000)}, PorNumero},
    {{"optCol", 240, 500, 1575, 255, "Grupo (columnas)", "12", Rgb(0x00C000)}, PorGrupo},
};

// The property list is named by its caption for screen readers.
constexpr RotuloDeValor rotuloLista[] = {{"lblMostrar", "cboLista"}};

constexpr const char *propiedades[] = {"Densidad", "Peso atómico", "Punto de ebullición", "Punto de fusión"};

Marco *crearMarco(QWidget *padre, const char *nombre, int izquierda, const char *tag, const char *caption)
{
    return CrearMarco(padre, {nombre, izquierda, 4560, 2295, 855, caption, tag, amarillo});
}

QComboBox *crearLista(QWidget *padre, const char *nombre, const QRect &twips)
{
    auto *lista = new QComboBox(padre);
    lista->setObjectName(QString::fromUtf8(nombre));
    lista->setGeometry(Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height()));
    return lista;
}

} // namespace

frmGraficas::frmGraficas()
    : Ventana(QStringLiteral("frmGraficas"), 8220, 5580, false)
{
    setFont(FuenteDe(SansSerif));
    PonerCaption(QStringLiteral("Gráficas"));
    crearGrafica();
    crearOrden();
    crearExtremos();
    // The property list comes after the captions it rewrites, so that a
    // language load resets those captions first and then redraws.
    crearPropiedad();
    crearBotones();
    NombrarPorRotulos(this, rotuloLista);
    // The focus a window opened by the mouse has always had.
    m_cboLista->setFocus();
}

void frmGraficas::crearGrafica()
{
    using namespace Grafica;
    const QColor fondo = QColor::fromRgb(blanco);
    m_picEscalas =
        new CajaImagen(this, QStringLiteral("picEscalas"), QRect(100, 240, AnchoEscalas, AltoGrafica), fondo);
    m_picGrafica =
        new CajaImagen(this, QStringLiteral("picGrafica"), QRect(1200, 240, AnchoGrafica, AltoGrafica), fondo);
    // The graph drawn at load waits, kept, until the window is first shown.
    m_picEscalas->Dibujo().PonerGuardarDibujos(true);
    m_picGrafica->Dibujo().PonerGuardarDibujos(true);
    m_picGrafica->setMouseTracking(true);
    connect(m_picGrafica->Raton(), &RatonTwips::MouseMove, this,
            [this](Qt::MouseButtons, QPoint p) { picGrafica_MouseMove(p.x()); });
    for (const DisenoEtiqueta &d : rotulos)
        CrearEtiqueta(this, d);
    m_txtInfoElemento = findChild<Etiqueta *>(QStringLiteral("txtInfoElemento"));
    m_lblPuntoCero = findChild<Etiqueta *>(QStringLiteral("lblPuntoCero"));
    m_lblPuntoCero->hide();
    m_cboParaElementos = crearLista(this, "cboParaElementos", QRect(2400, 5160, 540, 315));
    m_cboParaElementos->hide();
}

void frmGraficas::crearOrden()
{
    Marco *marco = crearMarco(this, "fraOrdenar", 3360, "10", "Ordenar por...");
    m_optNum = CrearOpcionesOrden(marco, opciones, [this](int criterio) { ordenarPor(criterio); }).first();
}

void frmGraficas::crearExtremos()
{
    m_fraValoresAbsolutos = crearMarco(this, "fraValoresAbsolutos", 5760, "132", "Valores absolutos");
    m_lblValorMin = CrearEtiqueta(m_fraValoresAbsolutos, extremos[0]);
    m_lblValorMax = CrearEtiqueta(m_fraValoresAbsolutos, extremos[1]);
}

void frmGraficas::crearPropiedad()
{
    // Not editable, so that the list always names a property. It starts with
    // nothing selected: selecting the first item at load draws the graph.
    m_cboLista = crearLista(this, "cboLista", QRect(1560, 4860, 1695, 315));
    for (const char *p : propiedades)
        m_cboLista->addItem(QString::fromUtf8(p));
    m_cboLista->setCurrentIndex(-1);
    connect(m_cboLista, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            Redibujar();
    });
}

void frmGraficas::crearBotones()
{
    const BotonEtiqueta boton = CrearBotonEtiqueta(this, imprimir);
    connect(boton.etiqueta, &Etiqueta::Click, this, [this] { ImprimirGrafica(Pagina()); });
    Forma *copiar = CrearCirculoCopiar(this, 7730, 3870);
    connect(Pulsador::De(copiar), &Pulsador::Pulsado, this, [this] { CopiarVentana(this, captura()); });
    CajaImagen *cerrar = CrearBotonCerrar(this, 7690, 120);
    connect(cerrar, &CajaImagen::Click, this, &QWidget::hide);
    PonerTeclas(this, {cerrar, copiar, boton.etiqueta});
}

void frmGraficas::Cargar()
{
    DarForma(this, 373, 531);
    DibujarIconoCopiar(this);
    Ordenar(m_cboParaElementos, PorNumero);
    m_cboLista->setCurrentIndex(0);
}

void frmGraficas::ordenarPor(int criterio)
{
    Ordenar(m_cboParaElementos, criterio);
    Redibujar();
}

void frmGraficas::Redibujar()
{
    // A redraw lets events run while it works. A request that arrives then
    // must not draw inside it (both would share the values and heights): it
    // makes the running redraw start over after its current pause.
    if (m_redibujando) {
        m_otraVez = true;
        return;
    }
    m_redibujando = true;
    do {
        m_otraVez = false;
        dibujarUnaVez();
    } while (m_otraVez);
    m_picEscalas->Mostrar();
    m_picGrafica->Mostrar();
    m_redibujando = false;
}

bool frmGraficas::ceder()
{
    QCoreApplication::processEvents();
    return !m_otraVez;
}

bool frmGraficas::dibujarUnaVez()
{
    const int propiedad = m_cboLista->currentIndex();
    if (propiedad < 0)
        return true;
    const Pausa pausa = [this] { return ceder(); };
    const ElementoEnPosicion elemento = [this](int k) {
        m_cboParaElementos->setCurrentIndex(k - 1);
        return NumeroDeItem(m_cboParaElementos, k - 1);
    };
    // The pictures are repainted once the redraw is over, with what it changed.
    const Dibujante grafica = [this](const std::function<void(QPainter &)> &d, const QRect &zona) {
        m_picGrafica->DibujarSinMostrar(d, zona);
    };
    const Dibujante escalas = [this](const std::function<void(QPainter &)> &d, const QRect &zona) {
        m_picEscalas->DibujarSinMostrar(d, zona);
    };
    if (!CalcularValores(propiedad, elemento, pausa) || !DibujarGrafica(propiedad, grafica, escalas, font(), pausa) ||
        !MostrarExtremos())
        return false;
    m_lblPuntoCero->setVisible(HayNegativos);
    // The hover text names the new graph's value where the mouse last was.
    escribirInformacion();
    return true;
}

bool frmGraficas::MostrarExtremos()
{
    const TextosExtremos t = ComponerExtremos([this](int k) { return m_cboParaElementos->itemText(k - 1); });
    m_fraValoresAbsolutos->PonerCaption(t.marco);
    m_lblValorMin->PonerCaption(t.minimo);
    m_lblValorMax->PonerCaption(t.maximo);
    return ceder();
}

void frmGraficas::picGrafica_MouseMove(int x)
{
    m_posicionInformacion = PosicionEnGrafica(x);
    escribirInformacion();
}

void frmGraficas::escribirInformacion()
{
    const int k = m_posicionInformacion;
    m_txtInfoElemento->PonerCaption(TextoInformacion(k, m_cboParaElementos->itemText(k - 1)));
}

void frmGraficas::RenombrarElementos()
{
    // The element list has its names in the new language by now.
    if (!m_txtInfoElemento->Caption().isEmpty())
        escribirInformacion();
}

PaginaGrafica frmGraficas::Pagina() const
{
    PaginaGrafica pagina;
    pagina.titulo = m_cboLista->currentText();
    // The picture as the window keeps it, not drawn again for the printer.
    pagina.grafica = m_picGrafica->Dibujo().Imagen();
    pagina.porNumero = m_optNum->isChecked();
    pagina.escala = EtiquetasEscala;
    pagina.unidad = UnidadGrafica;
    pagina.minimo = m_lblValorMin->Caption();
    pagina.maximo = m_lblValorMax->Caption();
    return pagina;
}

DatosGrafica frmGraficas::Datos() const
{
    return {m_cboLista->currentText(), m_optNum->isChecked()};
}

CapturaCopia frmGraficas::captura() const
{
    // Scale and graph, side by side as the window shows them.
    const QSize tamano(m_picEscalas->width() + m_picGrafica->width(), m_picEscalas->height());
    return {m_picEscalas, tamano, TipoGrafica, Datos()};
}

void frmGraficas::mousePressEvent(QMouseEvent *e)
{
    Ventana::mousePressEvent(e);
    Copiar(this, Twips::DesdePixeles(e->position().toPoint()), captura());
}
