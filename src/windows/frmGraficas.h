#pragma once

#include "copy/CopiarImagen.h"
#include "pages/modCopiar.h"
#include "pages/modImprimir.h"
#include "shell/Ventana.h"

class CajaImagen;
class Etiqueta;
class Marco;
class Opcion;
class QComboBox;

// The graph window: one property of every element drawn as a line graph by
// atomic number or by group, with its scale, its extremes and a hover text
// naming the element under the mouse. The computing and drawing belong to
// modGraficas; this window only chooses what to draw and shows the result.
class frmGraficas final : public Ventana
{
    Q_OBJECT

public:
    frmGraficas();

    void Cargar() override;

    // Draws the selected property in the current order. Asked for during a
    // redraw's pauses, it makes the running redraw start again instead.
    void Redibujar();
    bool Redibujando() const { return m_redibujando; }

    // The hover text for a mouse position x (twips) on the graph picture.
    void picGrafica_MouseMove(int x);

    // The graph page as the window shows it, and what the clipboard picture
    // names besides the graph.
    PaginaGrafica Pagina() const;
    DatosGrafica Datos() const;

    void RenombrarElementos() override;

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    void crearGrafica();
    void crearPropiedad();
    void crearOrden();
    void crearExtremos();
    void crearBotones();
    // What its copy circle copies.
    CapturaCopia captura() const;
    void ordenarPor(int criterio);
    bool dibujarUnaVez();
    bool MostrarExtremos();
    void escribirInformacion();
    bool ceder();

    CajaImagen *m_picEscalas = nullptr;
    CajaImagen *m_picGrafica = nullptr;
    Etiqueta *m_txtInfoElemento = nullptr;
    QComboBox *m_cboLista = nullptr;
    QComboBox *m_cboParaElementos = nullptr;
    Opcion *m_optNum = nullptr;
    Marco *m_fraValoresAbsolutos = nullptr;
    Etiqueta *m_lblValorMin = nullptr;
    Etiqueta *m_lblValorMax = nullptr;
    Etiqueta *m_lblPuntoCero = nullptr;
    int m_posicionInformacion = 0; // the position the hover text names
    bool m_redibujando = false;
    bool m_otraVez = false;
};
