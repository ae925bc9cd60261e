#include "EsperaAcotada.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <mutex>
#include <thread>

namespace detalle {

struct Espera
{
    std::mutex cerrojo;
    QEventLoop *bucle = nullptr; // the interface's wait, while it lasts
    bool hecha = false;
    std::atomic<bool> abandonada{false};
};

std::shared_ptr<Espera> NuevaEspera()
{
    return std::make_shared<Espera>();
}

const std::atomic<bool> &Abandonada(const Espera &espera)
{
    return espera.abandonada;
}

} // namespace detalle

namespace {

std::atomic<int> vivos{0};

// Exit codes of the wait's loop; the program's end gives 0 or -1.
constexpr int CodigoHecha = 1;
constexpr int CodigoAgotada = 2;

} // namespace

int TrabajosEnSegundoPlano()
{
    return vivos;
}

namespace {

void empezar(const std::shared_ptr<detalle::Espera> &espera, std::function<void()> trabajo)
{
    ++vivos;
    std::thread([espera, trabajo = std::move(trabajo)] {
        trabajo();
        {
            const std::lock_guard<std::mutex> cerrado(espera->cerrojo);
            espera->hecha = true;
            if (espera->bucle)
                QMetaObject::invokeMethod(
                    espera->bucle, [destino = espera->bucle] { destino->exit(CodigoHecha); }, Qt::QueuedConnection);
        }
        --vivos;
    }).detach();
}

} // namespace

FinEspera detalle::Esperar(const std::shared_ptr<Espera> &espera, std::function<void()> trabajo,
                           std::chrono::milliseconds cota)
{
    QEventLoop bucle;
    espera->bucle = &bucle;
    // The work starts once the wait runs: a program that is ending already
    // does not wait, and then starts nothing.
    QTimer::singleShot(0, &bucle, [&espera, &trabajo] { empezar(espera, std::move(trabajo)); });
    QTimer::singleShot(cota, Qt::PreciseTimer, &bucle, [&bucle] { bucle.exit(CodigoAgotada); });
    // The pointer shows that the program is busy, and stays usable.
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    const int codigo = bucle.exec();
    QGuiApplication::restoreOverrideCursor();

    const std::lock_guard<std::mutex> cerrado(espera->cerrojo);
    espera->bucle = nullptr;
    if (espera->hecha)
        return FinEspera::Hecha;
    espera->abandonada = true;
    return codigo == CodigoAgotada ? FinEspera::Agotada : FinEspera::Terminando;
}
