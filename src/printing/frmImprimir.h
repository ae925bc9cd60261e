#pragma once

#include "shell/Ventana.h"

// The print window: the data sheet of an element, previewed and printed.
class frmImprimir final : public Ventana
{
    Q_OBJECT

public:
    frmImprimir();

    void Cargar() override;
};
