#pragma once

#include "pages/Papel.h"
#include "pages/SuperficiePintor.h"

#include <QImage>
#include <QPdfWriter>

class QIODevice;

// The pages as files: a PDF page and a picture of the page, each on a paper
// and drawn, as on a printer, from the top-left corner of its printable
// area. The orientation the page routine sets turns the paper until the
// first thing is drawn. Neither opens a file: the caller hands the PDF its
// device and takes the picture when the page is done.

// A vector PDF page at the resolution of the printer's page, its texts
// written as text, to the device as the document ends.
class SuperficiePdfExportada final : public SuperficiePintor
{
public:
    SuperficiePdfExportada(const Papel &papel, QIODevice *destino);
    ~SuperficiePdfExportada() override;

    void PonerOrientacion(Orientacion orientacion) override;
    void TerminarDocumento() override;

private:
    Papel m_papel;
    QPdfWriter m_pdf;
};

// A picture of the whole sheet at a resolution, white where nothing is drawn.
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
