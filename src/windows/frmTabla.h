#pragma once

#include "copy/CopiarImagen.h"
#include "shell/TarjetaElemento.h"
#include "shell/Ventana.h"

#include <QList>

class CajaImagen;
class Casilla;
class Etiqueta;
class Forma;
class Opcion;
class QComboBox;
class QTimer;

// The main window: the element data card with its captions and legend, the
// element selector and its three order options, the label-buttons that show
// the other windows, the copy circle, the blink timer of every label-button
// frame, the minimise and close pictures and the two links. Loading it runs
// the start-up, which loads every other window through the language layer.
// Closing it, by its picture or by the system, ends the program.
class frmTabla final : public Ventana
{
    Q_OBJECT

public:
    frmTabla();

    void Cargar() override;
    const TarjetaElemento *Tarjeta() const override { return &m_tarjeta; }

    QComboBox *Selector() const { return m_cboElementos; }

    // The selector's click: shows the selected element on the card.
    void cboElementos_Click();

    // True while the blinking frames are shown.
    bool Encendido() const { return m_encendido; }
    // By position in the list of loaded windows: visible when the main window
    // was last minimised (position 0 is the main window itself, never kept).
    const QList<bool> &VentanasVisibles() const { return m_ventanasVisibles; }

    // The note markers " (1)", " (2)" and " (3)" after the captions of the
    // name, the atomic weight and the density, which a language load adds.
    void PonerMarcadores();

    // One tick of the blink timer Timer1.
    void Timer1_Timer();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void crearTarjeta();
    void crearLeyenda();
    void crearSelector();
    void ordenarPor(int criterio);

    void crearBotones();
    void crearCopiar();
    // What its copy circle copies: the card.
    CapturaCopia captura() const;
    void crearEnlaces();
    void crearParpadeo();
    void crearCerrarYMinimizar();
    void picMinimizar_MouseDown();
    void guardarYOcultarVentanas();
    void restaurarVentanas();

    CajaImagen *m_picTodo = nullptr;
    QComboBox *m_cboElementos = nullptr;
    Casilla *m_chkParpadeo = nullptr;
    Etiqueta *m_lblImprimir = nullptr;
    Forma *m_shpCopiar = nullptr;
    QTimer *m_timer1 = nullptr;
    TarjetaElemento m_tarjeta;
    bool m_encendido = false;
    QList<bool> m_ventanasVisibles;
    bool m_minimizandoPorImagen = false;
    // On Wayland, after the minimise picture: the windows come back once the
    // main window has lost the focus and then has it again.
    enum class RestaurarAlVolver { No, AlPerderElFoco, AlRecuperarElFoco };
    RestaurarAlVolver m_restaurarAlVolver = RestaurarAlVolver::No;
};

// Ends the program at once: every window goes, nothing is asked or saved.
// Also during start-up, before the event loop runs: main() then does not
// start it.
void TerminarPrograma();
bool ProgramaTerminado();
