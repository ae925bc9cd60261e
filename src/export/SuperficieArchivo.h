#pragma once

#include "pages/SuperficiePintor.h"

#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>

class QIODevice;

// The pages as files: a PDF page and a picture of the page, each on a sheet
// of paper with its printable area (a QPageLayout) and drawn, as on a
// printer, from the printable area's top-left corner. The orientation that
// the page routine sets turns the sheet until the first thing is drawn.
// Neither opens or writes a file of its own: the caller hands the PDF its
// device and takes the picture when the page is done.

// A vector PDF page at the resolution of the printer's page, its texts
// written as text. The document is written to the device as it ends.
class SuperficiePdf final : public SuperficiePintor
{
public:
    SuperficiePdf(QIODevice *destino, const QPageLayout &papel);
    ~SuperficiePdf() override;

    void PonerOrientacion(Orientacion orientacion) override;
    void TerminarDocumento() override;

    // Device pixels per inch, as the printer's page has them.
    static constexpr int Resolucion = 1200;

private:
    QPdfWriter m_pdf;
};

// A picture of the whole sheet at a resolution, white where nothing is drawn.
class SuperficiePng final : public SuperficiePintor
{
public:
    SuperficiePng(const QPageLayout &papel, int dpi);
    ~SuperficiePng() override;

    void PonerOrientacion(Orientacion orientacion) override;
    // The picture as drawn; null when there was no memory for it.
    QImage Imagen();

private:
    void hacerImagen();

    QPageLayout m_papel;
    int m_dpi;
    QImage m_imagen;
};
