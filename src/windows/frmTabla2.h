#pragma once

#include "DisenoTabla2.h"
#include "pages/PaginaTabla.h"
#include "shell/TarjetaElemento.h"
#include "shell/Ventana.h"

#include <QElapsedTimer>
#include <QString>

#include <array>

class QKeyEvent;

// The periodic table window: 113 element cells coloured by kind (background)
// and state (letter colour). Moving over a cell shows its element in the data
// box; a click locks the box on it until the same cell is clicked again. A
// click on any group header switches Roman names and numbers; the filter
// options show the cells of one state. From the keyboard one cell at a time
// has the focus (Tab stops at it); the arrow keys, Home, End and the letters
// of a symbol move it, doing what the mouse passing over a cell does, and
// Space or Return does what a click does. It never unloads: closing hides it.
class frmTabla2 final : public Ventana
{
    Q_OBJECT

public:
    frmTabla2();

    void Cargar() override;
    const TarjetaElemento *Tarjeta() const override { return &m_tarjeta; }

    // The cell lbl(n), nullptr for 113 and numbers outside 1 to 114.
    Etiqueta *lbl(int numero) const;
    // The code of the selected filter option, which the table printout takes.
    FiltroTabla FiltroSeleccionado() const;
    // The cells' letter colours, which the table printout takes.
    LetrasCeldas Letras() const;

    void lbl_MouseMove(int numero);
    void lbl_Click(int numero);
    void lblGrupo_Click();
    void opt_Click(const DisenoFiltro &filtro);
    void lblImprimir_Click();
    void lblImprimirTabla_Click();

    // The cell that has the keyboard focus, or takes it when Tab reaches the
    // cells.
    int CeldaFoco() const { return m_celdaFoco; }

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override;

private:
    void conectar();
    void conectarTeclado();
    bool teclaEnCelda(const QKeyEvent *k);
    void moverFoco(int numero);
    void ponerCeldaFoco(int numero);
    void seguirConTeclado(int numero);
    void ponerBloqueada(int numero);
    bool bloqueadoEn(int numero) const;
    void ponerInfo(int texto);
    void ponerNumerosDeGrupo();
    void ponerGruposRomanos();

    ControlesTabla2 m_c;
    TarjetaElemento m_tarjeta;
    std::array<QString, NumeroGrupos> m_gruposRomanos;
    int m_celdaFoco = 1;
    int m_bloqueada = 0; // the cell the box is locked on, 0 while following
    QString m_tecleado;  // the letters typed within a second of each other
    QElapsedTimer m_ultimaLetra;
    bool m_consejoPendiente = false; // the focus cell's tooltip, once the key is let go
};
