#pragma once

#include "catalogue/TarjetaElemento.h"
#include "shell/Ventana.h"

class CajaImagen;
class Opcion;
class QComboBox;

// The main window: the element data card with its captions and legend, the
// element selector and its three order options. Loading it runs the start-up,
// which loads every other window through the language layer.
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

private:
    void crearTarjeta();
    void crearLeyenda();
    void crearSelector();
    void ordenarPor(int criterio);

    CajaImagen *m_picTodo = nullptr;
    QComboBox *m_cboElementos = nullptr;
    TarjetaElemento m_tarjeta;
};
