#pragma once

#include "pages/SuperficiePintor.h"

#include <QPrinter>
#include <QTemporaryDir>

// The user's default print queue, found when a job starts, with the page that
// its driver describes. A queue that is not the default is never taken in
// its place.
class ImpresoraPredeterminada
{
protected:
    ImpresoraPredeterminada(); // throws ErrorImpresion::SinImpresora()

    QString m_cola;
    QPrinter m_impresora;
};

// One page for the default printer, no dialog: coordinates start at the top
// left corner of the printable area. The page is drawn into a document of
// the job's own; the orientation opens it, the end of the document hands it
// to the queue (and throws when the queue refuses it), and abandoning drops
// it, so that nothing of an abandoned job reaches the queue. Failures throw
// ErrorImpresion.
class SuperficieImpresora final : private ImpresoraPredeterminada, public SuperficiePintor
{
public:
    SuperficieImpresora();
    ~SuperficieImpresora() override;

    void PonerOrientacion(Orientacion orientacion) override;
    void TerminarDocumento() override;
    void Abandonar() override;

private:
    void medirPagina();
    void enviar();

    QTemporaryDir m_carpeta;
    bool m_terminado = false;
};
