#pragma once

#include "pages/Papel.h"

#include <QString>

#include <atomic>
#include <memory>

// What can go wrong at the print service.
enum class FalloServicio {
    Ninguno,
    SinServidor,  // no print server answers
    SinImpresora, // the server answers that there is no default queue
    Rechazado,    // the queue refused or failed the job
};

// The user's default print queue and the paper it prints on.
struct ColaPredeterminada
{
    FalloServicio fallo = FalloServicio::Ninguno;
    QString nombre;
    Papel papel;
};

// A finished page for a queue: its document and the job's title.
struct Entrega
{
    QString cola;
    QString archivo;
    QString titulo;
};

// The print service as a job sees it. Each call runs on a thread of its own
// and may block for as long as the service makes it. `abandonado` turns true
// when the program stops waiting (the user has been told that no print
// server answered, or the program is ending): from then on nothing of the
// job may reach the queue, and a call should end as soon as it can.
class ServicioImpresion
{
public:
    virtual ~ServicioImpresion() = default;

    // The user's default queue (their own choice, the environment's or the
    // server's), never another queue in its place, and its paper.
    virtual ColaPredeterminada BuscarCola(const std::atomic<bool> &abandonado) = 0;
    // Hands the document to the queue as one job.
    virtual FalloServicio Entregar(const Entrega &entrega, const std::atomic<bool> &abandonado) = 0;
};

// The system's print service (CUPS), its library loaded on first use.
std::shared_ptr<ServicioImpresion> ServicioDelSistema();
