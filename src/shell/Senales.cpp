#include "Senales.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int tuberia[2] = {-1, -1};

void anotar(int senal)
{
    const int error = errno;
    const char byte = static_cast<char>(senal);
    [[maybe_unused]] const ssize_t escritos = ::write(tuberia[1], &byte, 1);
    errno = error;
}

} // namespace

void TerminarConSenales(std::function<void()> alTerminar)
{
    if (tuberia[0] >= 0 || ::pipe2(tuberia, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *aviso = new QSocketNotifier(tuberia[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(aviso, &QSocketNotifier::activated, aviso, [alTerminar = std::move(alTerminar)] {
        char senales[16];
        while (::read(tuberia[0], senales, sizeof senales) > 0) {
        }
        alTerminar();
    });
    struct sigaction accion = {};
    accion.sa_handler = anotar;
    sigemptyset(&accion.sa_mask);
    // Caught once: the next one takes its default course.
    accion.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int senal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(senal, &accion, nullptr);
}
