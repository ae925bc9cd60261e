// The main window's buttons: the label-buttons that show the other windows,
// the copy circle, blinking, minimising and restoring, closing and the links.

#include "frmTabla.h"

#include "Configuracion.h"
#include "frmImprimir.h"
#include "language/TextosOpcionales.h"
#include "pages/Twips.h"
#include "shell/BotonEtiqueta.h"
#include "shell/CajaImagen.h"
#include "shell/ConsejoTextoPlano.h"
#include "shell/Control.h"
#include "shell/Controles.h"
#include "shell/Diseno.h"
#include "shell/Etiqueta.h"
#include "shell/Forma.h"
#include "shell/Linea.h"
#include "shell/Plataforma.h"
#include "shell/Pulsador.h"
#include "shell/RatonTwips.h"
#include "shell/Teclado.h"
#include "shell/modGraficos.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

using namespace Colores;

namespace {

using A = Alineacion;
using J = Ajuste;

struct BotonVentana
{
    DisenoBoton boton;
    const char *ventana; // the window its click shows
};

constexpr BotonVentana botones[] = {
    {{{"lblVerTabla", 150, 2260, 1095, 375, "MOSTRAR TABLA", "21", A::Centro, J::Envolver, verdeVivo, Transparente,
       SansSerifNegrita},
      {"shpVerTabla", 120, 2185, 1155, 545, Rgb(0xFF0000)},
      {"shpVerTabla2", 120, 2160, 1155, 545, Rgb(0xC00000)}},
     "frmTabla2"},
    {{{"lblImprimir", 150, 2880, 1095, 255, "IMPRIMIR", "22", A::Centro, J::Fijo, verdeVivo, Transparente,
       SansSerifNegrita},
      {"shpImprimir", 120, 2805, 1155, 375, Rgb(0xFF0000)},
      {"shpImprimir2", 120, 2775, 1155, 375, Rgb(0xC00000)}},
     "frmImprimir"},
    {{{"lblGraficas", 150, 3345, 1095, 255, "GRÁFICAS", "23", A::Centro, J::Fijo, verdeVivo, Transparente,
       SansSerifNegrita},
      {"shpGraficas", 120, 3270, 1155, 375, Rgb(0xFF0000)},
      {"shpGraficas2", 120, 3240, 1155, 375, Rgb(0xC00000)}},
     "frmGraficas"},
    {{{"lblSeleccionarIdioma", 2640, 3705, 3975, 255, "CARGAR IDIOMA  /  LOAD LANGUAGE", "24", A::Centro, J::Fijo, cian,
       Transparente, SansSerifNegrita},
      {"shpSeleccionarIdioma", 2640, 3630, 3915, 375, Rgb(0xFFC0FF)},
      {"shpSeleccionarIdioma2", 2640, 3600, 3915, 375, Rgb(0xFF80FF)}},
     "frmSeleccionarIdioma"},
};

// The links and the author's name; their tooltips repeat the caption in capitals.
constexpr DisenoEtiqueta enlaces[] = {
    {"lblIrAWeb", 1320, 3120, 1695, 255, ZENDRIX_WEB, nullptr, A::Centro, J::Fijo, Rgb(0xFF8000), negro, SansSerif,
     Grupo::Enlaces},
    {"lblCorreo", 1320, 3360, 1695, 255, ZENDRIX_CORREO, nullptr, A::Centro, J::Fijo, Rgb(0xFFFF00), negro, SansSerif,
     Grupo::Enlaces},
    {"lblYo", 1320, 3600, 1695, 255, ZENDRIX_AUTOR, nullptr, A::Centro, J::Fijo, Rgb(0xA0A0FF), negro, Arial},
};

// Shows text 20 of a loaded language, when it has one.
constexpr DisenoEtiqueta traducido = {
    "lblTraducido", 3600, 3360, 0, 0, "", "20", A::Izquierda, J::ATexto, verdeVivo, Transparente, SansSerif,
};

// A link that cannot be opened does nothing.
void abrir(const QUrl &direccion)
{
    QDesktopServices::openUrl(direccion);
}

QUrl direccionCorreo()
{
    QUrl correo;
    correo.setScheme(QStringLiteral("mailto"));
    correo.setPath(QStringLiteral(ZENDRIX_CORREO));
    correo.setQuery(QStringLiteral("subject=Zendrix"));
    return correo;
}

} // namespace

void frmTabla::crearBotones()
{
    for (const BotonVentana &b : botones) {
        const BotonEtiqueta boton = CrearBotonEtiqueta(this, b.boton);
        const char *ventana = b.ventana;
        const bool imprimir = qstrcmp(ventana, "frmImprimir") == 0;
        connect(boton.etiqueta, &Etiqueta::Click, this, [this, ventana, imprimir] {
            if (imprimir)
                PrepararImpresion(this);
            MostrarVentana(QString::fromUtf8(ventana));
        });
        if (imprimir)
            m_lblImprimir = boton.etiqueta;
    }
}

void frmTabla::crearCopiar()
{
    // A press on the circle or its edges copies the card.
    m_shpCopiar = CrearCirculoCopiar(this, 3240, 1845);
    connect(Pulsador::De(m_shpCopiar), &Pulsador::Pulsado, this, [this] { CopiarVentana(this, captura()); });
}

CapturaCopia frmTabla::captura() const
{
    return {m_picTodo, m_picTodo->size(), TipoVentana, {}};
}

void frmTabla::crearEnlaces()
{
    for (const DisenoEtiqueta &d : enlaces) {
        Etiqueta *e = CrearEtiqueta(this, d);
        e->setToolTip(e->Caption().toUpper());
        ConsejoComoTextoPlano(e);
    }
    Etiqueta *web = findChild<Etiqueta *>(QStringLiteral("lblIrAWeb"));
    Etiqueta *correo = findChild<Etiqueta *>(QStringLiteral("lblCorreo"));
    for (Etiqueta *enlace : {web, correo}) {
        enlace->setCursor(Qt::PointingHandCursor);
        const Pulsador *p = Pulsador::Hacer(enlace, enlace->Letra(), Pulsador::Papel::Enlace);
        connect(p, &Pulsador::Pulsado, enlace, &Etiqueta::Click);
    }
    connect(web, &Etiqueta::Click, this, [] { abrir(QUrl::fromUserInput(QStringLiteral(ZENDRIX_WEB))); });
    connect(correo, &Etiqueta::Click, this, [] { abrir(direccionCorreo()); });
    CrearEtiqueta(this, traducido);
}

void frmTabla::crearParpadeo()
{
    m_chkParpadeo = new Casilla(this, QStringLiteral("chkParpadeo"), QRect(240, 3720, 1095, 360));
    m_chkParpadeo->setFont(FuenteDe(SansSerifNegrita));
    PonerColores(m_chkParpadeo, QColor(0, 0, 0), QColor(255, 255, 255));
    m_chkParpadeo->PonerCaption(QStringLiteral("On / Off"));
    m_chkParpadeo->setChecked(true);
    PonerTextoDescripcion(m_chkParpadeo, TextoAccesible::Parpadeo);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(700);
    // A tick lets events run, and a press handled then may start something
    // long, such as a copy with its three-second confirmation. A timer does
    // not fire again while its own timeout is being handled, so the tick runs
    // from the event queue instead and the timer keeps firing meanwhile.
    connect(m_timer1, &QTimer::timeout, this, &frmTabla::Timer1_Timer, Qt::QueuedConnection);
}

void frmTabla::crearCerrarYMinimizar()
{
    CajaImagen *cerrar = CrearBotonCerrar(this, 6050, 120);
    connect(cerrar, &CajaImagen::Click, this, [] { TerminarPrograma(); });

    auto *minimizar = new CajaImagen(this, QStringLiteral("picMinimizar"), QRect(5570, 120, 495, 285), QColor(0, 0, 0));
    auto *ovalo = new Forma(minimizar, QStringLiteral("shpMinimizar"), QRect(0, 0, 495, 255), Forma::Tipo::Ovalo,
                            QColor(0xE0, 0xE0, 0xE0));
    ovalo->PonerRelleno(QColor(0xE0, 0xE0, 0xE0));
    new Linea(minimizar, QStringLiteral("lneMinimizar"), {180, 120}, {320, 120}, QColor(0, 0, 0), 3);
    connect(minimizar->Raton(), &RatonTwips::MouseDown, this, [this] { picMinimizar_MouseDown(); });
    connect(HacerBotonImagen(minimizar, TextoAccesible::Minimizar), &Pulsador::Pulsado, this,
            [this] { picMinimizar_MouseDown(); });
}

void frmTabla::mousePressEvent(QMouseEvent *e)
{
    Ventana::mousePressEvent(e); // a drag with the left button alone
    Copiar(this, Twips::DesdePixeles(e->position().toPoint()), {m_picTodo, m_picTodo->size(), TipoVentana, {}});
}

void frmTabla::Timer1_Timer()
{
    if (m_encendido) {
        if (!m_chkParpadeo->isChecked())
            return;
        m_encendido = false;
    } else {
        m_encendido = true;
    }
    MostrarMarcos(m_encendido);
}

void frmTabla::picMinimizar_MouseDown()
{
    guardarYOcultarVentanas();
    m_minimizandoPorImagen = true;
    showMinimized();
    m_minimizandoPorImagen = false;
    // A Wayland compositor tells nobody that it has minimised or restored a
    // window: it takes the window's focus away when it hides it (if it had
    // it) and gives it back when the user brings the window back.
    if (EnWayland())
        m_restaurarAlVolver =
            isActiveWindow() ? RestaurarAlVolver::AlPerderElFoco : RestaurarAlVolver::AlRecuperarElFoco;
}

void frmTabla::guardarYOcultarVentanas()
{
    const QList<Ventana *> cargadas = Ventana::Cargadas();
    m_ventanasVisibles = QList<bool>(cargadas.size(), false);
    for (qsizetype p = 1; p < cargadas.size(); ++p) {
        m_ventanasVisibles[p] = cargadas[p]->isVisible();
        cargadas[p]->hide();
    }
}

void frmTabla::restaurarVentanas()
{
    const QList<Ventana *> cargadas = Ventana::Cargadas();
    for (qsizetype p = 1; p < cargadas.size() && p < m_ventanasVisibles.size(); ++p)
        cargadas[p]->setVisible(m_ventanasVisibles[p]);
    setVisible(true);
}

void frmTabla::changeEvent(QEvent *e)
{
    Ventana::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && m_restaurarAlVolver != RestaurarAlVolver::No) {
        if (!isActiveWindow()) {
            m_restaurarAlVolver = RestaurarAlVolver::AlRecuperarElFoco;
        } else if (m_restaurarAlVolver == RestaurarAlVolver::AlRecuperarElFoco) {
            m_restaurarAlVolver = RestaurarAlVolver::No;
            restaurarVentanas();
        }
        return;
    }
    if (e->type() != QEvent::WindowStateChange)
        return;
    // A minimise by the system keeps which windows were open, as the picture does.
    const bool antesMinimizada = static_cast<QWindowStateChangeEvent *>(e)->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !antesMinimizada && !m_minimizandoPorImagen)
        guardarYOcultarVentanas();
    else if (!isMinimized() && antesMinimizada)
        restaurarVentanas();
}

void frmTabla::closeEvent(QCloseEvent *e)
{
    e->accept();
    TerminarPrograma();
}

namespace {
bool terminado = false;
} // namespace

void TerminarPrograma()
{
    terminado = true;
    for (Ventana *v : Ventana::Cargadas())
        v->hide();
    QCoreApplication::exit(0);
}

bool ProgramaTerminado()
{
    return terminado;
}
