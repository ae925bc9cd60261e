#pragma once

#include "copy/CopiarImagen.h"
#include "pages/modImprimir.h"
#include "shell/TarjetaElemento.h"
#include "shell/Ventana.h"

class CajaImagen;
class Etiqueta;
class QLineEdit;

// The print window: the data sheet of one element as it prints, with its
// state and kind, the two margins in centimetres as typed, the print button
// and the copy circle. It shows what PrepararImpresion put on its card and
// prints that; it never looks an element up by itself. Its hidden canvas
// picParaImprimirTodo, at the place of the sheet, is where every window's
// clipboard picture is composed; it keeps the last one.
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
    // What its copy circle copies.
    CapturaCopia captura() const;

    TarjetaElemento m_tarjeta;
    Etiqueta *m_lblEstado = nullptr;
    Etiqueta *m_lblPropiedades = nullptr;
    QLineEdit *m_txtSup = nullptr;
    QLineEdit *m_txtLat = nullptr;
    CajaImagen *m_picParaImprimirTodo = nullptr;
};

// Puts the element on ventana's card (frmTabla or frmTabla2) on the print
// window, with its state, its kind (the background of its cell on the table
// window) and the density on one line; loads the print window, hidden, when
// needed. The caller shows it.
void PrepararImpresion(const Ventana *ventana);

// The press handler of every window's copy circle (PulsarCopiar), composing
// on the print window's canvas; the print window loads when a copy first
// needs it.
bool Copiar(Ventana *ventana, QPoint twips, const CapturaCopia &captura);

// What the copy circle of a window does when pressed from the keyboard or by
// a screen reader, and Ctrl+C.
void CopiarVentana(Ventana *ventana, const CapturaCopia &captura);
