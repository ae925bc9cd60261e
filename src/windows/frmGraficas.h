#pragma once

#include "shell/Ventana.h"

// The graph window: one property of every element drawn as a line graph.
class frmGraficas final : public Ventana
{
    Q_OBJECT

public:
    frmGraficas();

    void Cargar() override;
};
