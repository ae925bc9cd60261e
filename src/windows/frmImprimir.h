#pragma once

#include "shell/TarjetaElemento.h"
#include "pages/modImprimir.h"
#include "shell/Ventana.h"

class CajaImagen;
class Etiqueta;
class QLineEdit;

// The print window: the data sheet of one element as it prints, with its
// state and kind, the two margins in centimetres as typed, the print button
// and the copy circle. It shows what PrepararImpresion put on its card and
// prints that; it never looks an element up by itself. The hidden canvas
// picParaImprimirTodo lies at the place of the sheet, for the clipboard
// picture.
class frmImprimir final : public Ventana
{
    Q_OBJECT

public:
    frmImprimir();

    void Cargar() override;
    const TarjetaElemento *Tarjeta() const override { return &m_tarjeta; }

    Etiqueta *lblEstado() const { return m_lblEstado; }
    Etiqueta *lblPropiedades() const { return m_lblPropiedades; }
    QLineEdit *txtSup() const { return m_txtSup; }
    QLineEdit *txtLat() const { return m_txtLat; }
    CajaImagen *picParaImprimirTodo() const { return m_picParaImprimirTodo; }

    // The sheet as the window shows it, for printing.
    HojaDatos Hoja() const;

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    void crearTarjeta();
    void crearMargenes();
    void crearBotones();

    TarjetaElemento m_tarjeta;
    Etiqueta *m_lblEstado = nullptr;
    Etiqueta *m_lblPropiedades = nullptr;
    QLineEdit *m_txtSup = nullptr;
    QLineEdit *m_txtLat = nullptr;
    CajaImagen *m_picParaImprimirTodo = nullptr;
};
