#pragma once

#include "SuperficiePintor.h"

#include <QPdfWriter>

class QIODevice;

// One page drawn into a PDF document on a paper, with its texts as text:
// coordinates start at the top-left corner of the paper's printable area, as
// the orientation of the page model makes the paper stand. The document goes
// to its file as it is drawn and is whole once the document ends; a file
// that cannot be written throws ErrorImpresion::CarpetaTemporal with its
// folder. It talks to no printer.
class SuperficiePdf final : public SuperficiePintor
{
public:
    SuperficiePdf(const Papel &papel, const QString &archivo, const QString &titulo);
    // The same document written to a device the caller has opened and closes
    // (a file put in its place once whole); a device that takes nothing
    // throws ErrorImpresion::Impresora().
    SuperficiePdf(const Papel &papel, QIODevice *destino, const QString &titulo);
    ~SuperficiePdf() override;

    void PonerOrientacion(Orientacion orientacion) override;
    void TerminarDocumento() override;
    void Abandonar() override;

private:
    void preparar(const QString &titulo);
    [[noreturn]] void sinEscribir() const;

    Papel m_papel;
    QString m_archivo; // empty when written to a device
    QPdfWriter m_pdf;
};
