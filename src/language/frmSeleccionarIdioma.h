#pragma once

#include "shell/Ventana.h"

// The language window: lists the language files, shows their headers, loads one.
class frmSeleccionarIdioma final : public Ventana
{
    Q_OBJECT

public:
    frmSeleccionarIdioma();

    void Cargar() override;
};
