#include "MedidaArranque.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>

namespace {

bool medir()
{
    return qEnvironmentVariableIsSet("ZENDRIX_MEDIR_ARRANQUE");
}

long long ahora()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Notes the moment the first window is exposed.
class Vigia final : public QObject
{
public:
    long long expuesta = 0;

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        if (expuesta == 0 && e->type() == QEvent::Expose) {
            const auto *ventana = qobject_cast<QWindow *>(objeto);
            if (ventana && ventana->isExposed())
                expuesta = ahora();
        }
        return false;
    }
};

Vigia *vigia = nullptr;

long long microsegundos(const timeval &t)
{
    return static_cast<long long>(t.tv_sec) * 1000000LL + t.tv_usec;
}

} // namespace

void EmpezarMedidaArranque()
{
    if (!medir() || vigia)
        return;
    vigia = new Vigia;
    QCoreApplication::instance()->installEventFilter(vigia);
}

void TerminarMedidaArranque(QWindow *ventana)
{
    if (!vigia)
        return;
    while (ventana && !ventana->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::fprintf(stderr, "arranque: expuesta_ns=%lld cpu_us=%lld pico_kib=%ld\n", vigia->expuesta,
                 microsegundos(uso.ru_utime) + microsegundos(uso.ru_stime), uso.ru_maxrss);
    std::fflush(stderr);
    QCoreApplication::instance()->removeEventFilter(vigia);
    delete vigia;
    vigia = nullptr;
}
