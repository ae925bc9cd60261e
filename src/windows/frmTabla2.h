#pragma once

#include "shell/Ventana.h"

// The periodic table window: element cells coloured by kind and state.
class frmTabla2 final : public Ventana
{
    Q_OBJECT

public:
    frmTabla2();

    void Cargar() override;
};
