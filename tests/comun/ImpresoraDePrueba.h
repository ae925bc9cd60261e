#pragma once

// A print service and pages of the test's own for the print jobs the windows
// start: the queue answers with the paper the test sets, or with a failure,
// or holds its answer back as a print server that does not answer; the
// pages are recorded; the jobs handed over are noted. Installed for the life
// of the object.

#include "pages/SuperficieGrabada.h"
#include "printing/EsperaAcotada.h"
#include "printing/Impresion.h"
#include "printing/ServicioImpresion.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace prueba {

// Holds the service's thread while closed, as a stopped print server does;
// for ten seconds at most, so that a program that waits for the service on
// its interface thread fails its test instead of hanging it.
class Compuerta
{
public:
    void Cerrar()
    {
        const std::lock_guard<std::mutex> c(m_cerrojo);
        m_cerrada = true;
    }
    void Abrir()
    {
        {
            const std::lock_guard<std::mutex> c(m_cerrojo);
            m_cerrada = false;
        }
        m_cambio.notify_all();
    }
    void Pasar()
    {
        std::unique_lock<std::mutex> c(m_cerrojo);
        m_cambio.wait_for(c, std::chrono::seconds(10), [this] { return !m_cerrada; });
    }

private:
    std::mutex m_cerrojo;
    std::condition_variable m_cambio;
    bool m_cerrada = false;
};

class ServicioDePrueba final : public ServicioImpresion
{
public:
    // Set before the job.
    Papel papel;
    FalloServicio falloCola = FalloServicio::Ninguno;
    FalloServicio falloEntrega = FalloServicio::Ninguno;
    Compuerta antesDeBuscar, antesDeEntregar;

    ColaPredeterminada BuscarCola(const std::atomic<bool> &) override
    {
        {
            const std::lock_guard<std::mutex> c(m_cerrojo);
            ++m_busquedas;
        }
        antesDeBuscar.Pasar();
        return {falloCola, QStringLiteral("Prueba"), papel};
    }

    FalloServicio Entregar(const Entrega &entrega, const std::atomic<bool> &abandonado) override
    {
        antesDeEntregar.Pasar();
        const std::lock_guard<std::mutex> c(m_cerrojo);
        // What reaches the queue: never a job the program no longer waits for.
        if (falloEntrega == FalloServicio::Ninguno && !abandonado)
            m_entregas.append(entrega);
        m_abandonadas += abandonado ? 1 : 0;
        return falloEntrega;
    }

    int Busquedas()
    {
        const std::lock_guard<std::mutex> c(m_cerrojo);
        return m_busquedas;
    }
    QList<Entrega> Entregas()
    {
        const std::lock_guard<std::mutex> c(m_cerrojo);
        return m_entregas;
    }
    QStringList Titulos()
    {
        QStringList t;
        for (const Entrega &e : Entregas())
            t << e.titulo;
        return t;
    }
    // Handovers that ended after the program had stopped waiting.
    int Abandonadas()
    {
        const std::lock_guard<std::mutex> c(m_cerrojo);
        return m_abandonadas;
    }

private:
    std::mutex m_cerrojo;
    int m_busquedas = 0;
    int m_abandonadas = 0;
    QList<Entrega> m_entregas;
};

struct ImpresoraDePrueba
{
    std::shared_ptr<ServicioDePrueba> servicio = std::make_shared<ServicioDePrueba>();
    QList<std::shared_ptr<SuperficieGrabada>> paginas;

    ImpresoraDePrueba()
    {
        PonerServicioImpresion(servicio);
        PonerFabricaDeSuperficies([this](const Papel &papel) {
            paginas.append(std::make_shared<SuperficieGrabada>(papel));
            return paginas.last();
        });
    }
    ~ImpresoraDePrueba()
    {
        // A thread held back must not outlive the test's service.
        servicio->antesDeBuscar.Abrir();
        servicio->antesDeEntregar.Abrir();
        static_cast<void>(QTest::qWaitFor([] { return TrabajosEnSegundoPlano() == 0; }, 5000));
        PonerFabricaDeSuperficies({});
        PonerServicioImpresion({});
        PonerEsperaMaxima({});
    }
    ImpresoraDePrueba(const ImpresoraDePrueba &) = delete;
    ImpresoraDePrueba &operator=(const ImpresoraDePrueba &) = delete;
};

} // namespace prueba
