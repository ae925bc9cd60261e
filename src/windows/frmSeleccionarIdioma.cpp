/*
 * Builds the language window: a start-up checkbox, a file list, a frame of header labels plus a
 * waiting text, and the load, collaborate and close buttons. Cargar refills the list from
 * ArchivosIdioma and selects the language in use, and showEvent selects it again on each show the
 * program requests. Any change of selection reads that file's header with LeerCabecera into the
 * five labels of m_cabecera. Loading applies the file with CargarIdioma and then, depending on the
 * checkbox, stores it or erases the settings. A message box naming the settings file appears when
 * that write fails.
 */
#include "frmSeleccionarIdioma.h"

#include "Configuracion.h"
#include "language/Ajustes.h"
#include "language/ArchivoIdioma.h"
#include "language/Catalogo.h"
#include "language/TextosOpcionales.h"
#include "language/modIdioma.h"
#include "language/modIdiomaEspañol.h"
#include "pages/Twips.h"
#include "shell/BotonEtiqueta.h"
#include "shell/CajaImagen.h"
#include "shell/Control.h"
#include "shell/Controles.h"
#include "shell/Etiqueta.h"
#include "shell/Linea.h"
#include "shell/Teclado.h"
#include "shell/modGraficos.h"

#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QShowEvent>

using namespace Colores;

namespace {

using A = Alineacion;
using J = Ajuste;

// The texts the header shows before any file is shown.
constexpr const char *esperandoDiseno = "Estoy esperando vuestras traducciones. Haced click en el botón \"COLABORAR\" "
                                        "para ver cómo podéis ayudar a traducir el programa.";
// The string and the macro are joined at compile time; this is the comments caption until a file's
// header replaces it.
constexpr const char *comentariosDiseno = "Para cualquier duda sobre el programa, escribid a " ZENDRIX_CORREO;

// Inside the frame: the names of the header lines, then their values.
constexpr DisenoEtiqueta informacion[] = {
    {"lblInfoQueIdioma", 120, 240, 975, 255, "Idioma:", "150", A::Izquierda, J::Fijo, verde, Transparente, SansSerif,
     Grupo::Cabecera},
    {"lblInfoQuien", 120, 480, 975, 255, "Autor:", "151", A::Izquierda, J::Fijo, verde, Transparente, SansSerif,
     Grupo::Cabecera},
    {"lblInfoCuando", 120, 720, 975, 255, "Fecha:", "152", A::Izquierda, J::Fijo, verde, Transparente, SansSerif,
     Grupo::Cabecera},
    {"lblInfoComentarios", 120, 960, 975, 975, "Comentarios:", "153", A::Izquierda, J::Envolver, verde, Transparente,
     SansSerif, Grupo::Cabecera},
    {"lblQueIdioma", 1080, 240, 1575, 255, "Spanish", nullptr, A::Izquierda, J::Fijo, verdeVivo, Transparente,
     SansSerif, Grupo::Datos},
    {"lblQuien", 1080, 480, 1575, 255, ZENDRIX_AUTOR, nullptr, A::Izquierda, J::Fijo, verdeVivo, Transparente,
     SansSerif, Grupo::Datos},
    {"lblCuando", 1080, 720, 1575, 255, "22/08/03", nullptr, A::Izquierda, J::Fijo, verdeVivo, Transparente, SansSerif,
     Grupo::Datos},
    {"lblComentarios", 1080, 960, 1575, 1095, comentariosDiseno, "Waiting", A::Izquierda, J::Envolver, verdeVivo,
     Transparente, SansSerif, Grupo::Datos},
};

// Placed on the window below the list, not in the frame; it becomes m_cabecera[4].
constexpr DisenoEtiqueta esperando = {
    "lblEsperando", 120,          2520,        5055,      735,          esperandoDiseno,
    "Waiting",      A::Izquierda, J::Envolver, verdeVivo, Transparente, SansSerif,
};

// The caption carries the click; the two shapes only draw the button under it.
constexpr DisenoBoton cargarIdioma{
    {"lblCargarIdioma", 765, 3435, 3735, 255, "CARGAR IDIOMA / LOAD LANGUAGE", "24", A::Centro, J::Fijo, cian,
     Transparente, SansSerifNegrita},
    {"shpCargarIdioma", 765, 3360, 3795, 375, rosaClaro},
    {"shpCargarIdioma2", 765, 3330, 3795, 375, rosa},
};

constexpr DisenoBoton colaborar{
    {"lblColaborar", 1845, 3915, 1575, 255, "COLABORAR", "155", A::Centro, J::Fijo, verdeVivo, Transparente,
     SansSerifNegrita},
    {"shpColaborar", 1815, 3840, 1635, 375, rojo},
    {"shpColaborar2", 1815, 3810, 1635, 375, rojoOscuro},
};

// The Tags the cross of this window's close picture carries.
constexpr const char *tagsCerrar[] = {"6440", "5760"};

} // namespace

// crearInformacion creates m_fleArchivosLNG, so it must run before the focus line.
frmSeleccionarIdioma::frmSeleccionarIdioma()
    : Ventana(QStringLiteral("frmSeleccionarIdioma"), 5280, 4320, false)
{
    setFont(FuenteDe(SansSerif));
    PonerTextoNombre(this, TextoAccesible::VentanaIdioma);
    m_chkCargar = new Casilla(this, QStringLiteral("chkCargar"), QRect(120, 200, 4455, 255));
    PonerColores(m_chkCargar, QColor::fromRgb(negro), QColor(255, 192, 128));
    PonerTag(m_chkCargar, QStringLiteral("158"));
    m_chkCargar->PonerCaption(QStringLiteral("Cargar al inicio"));
    // toggled fires in both directions, including from setChecked in Cargar; chkCargar_Click acts
    // only when the box ends unchecked, so checking it erases nothing.
    connect(m_chkCargar, &Casilla::toggled, this, &frmSeleccionarIdioma::chkCargar_Click);
    crearInformacion();
    crearBotones();
    // The focus a window opened by the mouse has always had.
    m_fleArchivosLNG->setFocus();
}

void frmSeleccionarIdioma::crearInformacion()
{
    auto *marco = new Marco(this, QStringLiteral("fraInformacionTraducción"), QRect(2400, 420, 2775, 2060));
    PonerColores(marco, QColor::fromRgb(negro), QColor(255, 255, 0));
    marco->PonerCaption(QStringLiteral("Información sobre la traducción"));
    // The name of a header line ends in a colon; what it says follows a
    // word space after it, as laid out.
    for (const DisenoEtiqueta &d : informacion)
        if (Etiqueta *e = CrearEtiqueta(marco, d); d.grupo == Grupo::Cabecera)
            e->PonerHueco(45);
    // Indices 0 to 3 follow the order MostrarInfoIdioma fills: language, translator, date,
    // comments; index 4 is the waiting text.
    const char *const valores[] = {"lblQueIdioma", "lblQuien", "lblCuando", "lblComentarios"};
    for (std::size_t i = 0; i < std::size(valores); ++i)
        m_cabecera[i] = marco->findChild<Etiqueta *>(QLatin1String(valores[i]));
    m_cabecera[4] = CrearEtiqueta(this, esperando);

    m_fleArchivosLNG = new QListWidget(this);
    m_fleArchivosLNG->setObjectName(QStringLiteral("fleArchivosLNG"));
    PonerTextoNombre(m_fleArchivosLNG, TextoAccesible::ArchivosIdioma);
    m_fleArchivosLNG->setGeometry(Twips::Rect(120, 510, 2295, 1980));
    // A mouse press makes a row current before it selects it: the header
    // follows the selection, which is complete only afterwards.
    connect(m_fleArchivosLNG, &QListWidget::itemSelectionChanged, this, &frmSeleccionarIdioma::fleArchivosLNG_Click);
}

void frmSeleccionarIdioma::crearBotones()
{
    const BotonEtiqueta cargar = CrearBotonEtiqueta(this, cargarIdioma);
    connect(cargar.etiqueta, &Etiqueta::Click, this, &frmSeleccionarIdioma::lblCargarIdioma_Click);
    const BotonEtiqueta ayuda = CrearBotonEtiqueta(this, colaborar);
    connect(ayuda.etiqueta, &Etiqueta::Click, this, &frmSeleccionarIdioma::lblColaborar_Click);

    CajaImagen *cerrar = CrearBotonCerrar(this, 4640, 120);
    // Each cross line named lneCerrar takes the Tag its Indice selects; indices outside 0 and 1
    // get none.
    for (Linea *aspa : cerrar->findChildren<Linea *>(QStringLiteral("lneCerrar")))
        if (const int i = Indice(aspa); i >= 0 && i < static_cast<int>(std::size(tagsCerrar)))
            PonerTag(aspa, QLatin1String(tagsCerrar[i]));
    connect(cerrar, &CajaImagen::Click, this, &QWidget::hide);
    // Only the close picture is given keys; this window has no copy circle and no third control
    // there.
    PonerTeclas(this, {cerrar, nullptr, nullptr});
}

// The box is checked on every load. The list is filled only here, so files added later appear
// after the next load; clear first keeps names from repeating.
void frmSeleccionarIdioma::Cargar()
{
    DarForma(this, 288, 335);
    m_chkCargar->setChecked(true);
    m_fleArchivosLNG->clear();
    m_fleArchivosLNG->addItems(ArchivosIdioma());
    elegirEnUso();
}

void frmSeleccionarIdioma::elegirEnUso()
{
    // The file loaded, or for the built-in Spanish its own file where one is
    // listed; with neither, the selection and header stay as they are (the
    // built-in header, until a file is picked).
    const QString enUso = IdiomaCargado();
    // MatchFixedString without MatchCaseSensitive compares case-insensitively, so the built-in
    // Spanish finds its file however it is cased, while a loaded name must match exactly.
    const QList<QListWidgetItem *> items =
        enUso.isEmpty() ? m_fleArchivosLNG->findItems(ArchivoEspanol(), Qt::MatchFixedString)
                        : m_fleArchivosLNG->findItems(enUso, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // setCurrentItem also selects the row in a selectable list, so itemSelectionChanged fires and
    // the header follows.
    if (!items.isEmpty())
        m_fleArchivosLNG->setCurrentItem(items.first());
}

// Spontaneous shows come from the window system, such as restoring a minimised window; only shows
// the program asks for reselect the language in use.
void frmSeleccionarIdioma::showEvent(QShowEvent *e)
{
    // It opens on the language in use, whatever was browsed before it closed.
    if (!e->spontaneous())
        elegirEnUso();
    Ventana::showEvent(e);
}

// The five texts are in the order of m_cabecera, and the loop runs over its five entries, so each
// label gets its own header field.
void frmSeleccionarIdioma::MostrarInfoIdioma(const QString &archivo)
{
    const CabeceraIdioma c = LeerCabecera(archivo);
    const QString textos[] = {c.idioma, c.traductor, c.fecha, c.comentarios, c.esperando};
    for (std::size_t i = 0; i < m_cabecera.size(); ++i)
        m_cabecera[i]->PonerCaption(textos[i]);
}

// A row can be current without being selected, for example after a Ctrl+click clears it; that
// counts as no selection.
QString frmSeleccionarIdioma::ArchivoSeleccionado() const
{
    const QListWidgetItem *item = m_fleArchivosLNG->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// When the selection clears, the empty name empties the header.
void frmSeleccionarIdioma::fleArchivosLNG_Click()
{
    MostrarInfoIdioma(ArchivoSeleccionado());
}

// Nothing happens without a selection. The language is applied before the choice is stored or
// erased, so a failed write only warns and leaves the new language in place.
void frmSeleccionarIdioma::lblCargarIdioma_Click()
{
    const QString archivo = ArchivoSeleccionado();
    if (archivo.isEmpty())
        return;
    CargarIdioma(archivo, QString());
    avisarSiNoSeGuardo(m_chkCargar->isChecked() ? GuardarIdioma(archivo) : BorrarAjustes());
}

// The path is shown in native form after Textos[224]; plain text keeps any characters in it from
// being read as markup.
void frmSeleccionarIdioma::avisarSiNoSeGuardo(bool guardado)
{
    if (guardado)
        return;
    QMessageBox aviso(QMessageBox::Warning, QStringLiteral("Zendrix"),
                      Textos[224] + QStringLiteral("\n") + QDir::toNativeSeparators(ArchivoAjustes()), QMessageBox::Ok,
                      this);
    aviso.setTextFormat(Qt::PlainText);
    aviso.exec();
}

// A modal box titled with TituloVersion; plain text shows TextoColaborar literally.
void frmSeleccionarIdioma::lblColaborar_Click()
{
    QMessageBox mensaje(QMessageBox::NoIcon, TituloVersion(), TextoColaborar, QMessageBox::Ok, this);
    mensaje.setTextFormat(Qt::PlainText);
    mensaje.exec();
}

// Unchecking erases the stored choice immediately; checking stores nothing until a language is
// loaded.
void frmSeleccionarIdioma::chkCargar_Click()
{
    if (!m_chkCargar->isChecked())
        avisarSiNoSeGuardo(BorrarAjustes());
}
