#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Work that may block for long (a print server that does not answer) runs on
// a thread of its own while the interface thread waits for it, for at most a
// bound, and keeps running events meanwhile: windows repaint, frames blink,
// presses are handled. When the bound runs out, or the program ends first,
// the work is abandoned: its flag turns true, and it runs on by itself with
// the data it holds until it ends; its result is never read.

enum class FinEspera {
    Hecha,      // the work ended in time
    Agotada,    // the bound ran out
    Terminando, // the program is ending
};

namespace detalle {
struct Espera;
FinEspera Esperar(const std::shared_ptr<Espera> &espera, std::function<void()> trabajo, std::chrono::milliseconds cota);
std::shared_ptr<Espera> NuevaEspera();
const std::atomic<bool> &Abandonada(const Espera &espera);
} // namespace detalle

// The work's result when it ended in time; how the wait ended, in any case.
template <class Resultado> struct Acotado
{
    FinEspera fin = FinEspera::Agotada;
    std::optional<Resultado> resultado;
};

template <class Resultado>
Acotado<Resultado> EsperarAcotado(std::function<Resultado(const std::atomic<bool> &abandonado)> trabajo,
                                  std::chrono::milliseconds cota)
{
    const std::shared_ptr<detalle::Espera> espera = detalle::NuevaEspera();
    auto resultado = std::make_shared<std::optional<Resultado>>();
    const FinEspera fin = detalle::Esperar(
        espera, [espera, resultado, trabajo] { *resultado = trabajo(detalle::Abandonada(*espera)); }, cota);
    // Written before the work said it had ended: read only then.
    return {fin, fin == FinEspera::Hecha ? *resultado : std::nullopt};
}

// The works that have not ended yet, abandoned ones included.
int TrabajosEnSegundoPlano();
