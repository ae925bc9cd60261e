#pragma once

#include "pages/Papel.h"
#include "pages/SuperficiePintor.h"

#include <QImage>

// A picture of the whole sheet at a resolution, white where nothing is drawn,
// with the page drawn, as on a printer, from the top-left corner of the
// paper's printable area. The orientation the page routine sets turns the
// paper until the first thing is drawn. The caller takes the picture when the
// page is done.
class SuperficiePng final : public SuperficiePintor
{
public:
    SuperficiePng(const Papel &papel, int dpi);
    ~SuperficiePng() override;

    // Throws ErrorImpresion::Impresora() when there is no memory for the picture.
    void PonerOrientacion(Orientacion orientacion) override;
    // The picture as drawn.
    QImage Imagen();

private:
    void hacerImagen();

    Papel m_papel;
    int m_dpi;
    QImage m_imagen;
};
