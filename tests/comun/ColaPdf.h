#pragma once

// The print server's PDF queue that conCups.sh makes the default printer: the
// jobs it has taken, and the PDF a press of a print button gives.

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cups/cups.h>

#include <algorithm>
#include <functional>

namespace prueba {

inline int trabajos()
{
    cups_job_t *lista = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lista, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(n, lista);
    return n;
}

// The number of the last job the server took, 0 if none.
inline int ultimoTrabajo()
{
    cups_job_t *lista = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lista, nullptr, 0, CUPS_WHICHJOBS_ALL);
    int ultimo = 0;
    for (int i = 0; i < n; ++i)
        ultimo = std::max(ultimo, lista[i].id);
    cupsFreeJobs(n, lista);
    return ultimo;
}

inline bool trabajoHecho(int trabajo)
{
    cups_job_t *lista = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lista, nullptr, 0, CUPS_WHICHJOBS_COMPLETED);
    bool hecho = false;
    for (int j = 0; j < n; ++j)
        hecho = hecho || lista[j].id == trabajo;
    cupsFreeJobs(n, lista);
    return hecho;
}

// Presses, waits for the job the press sends (the job may reach the server a
// moment after the press) and for its PDF, which the queue names after the
// job's title and number; empty when none comes within half a minute.
inline QString imprimirYEsperar(const std::function<void()> &pulsar)
{
    const int antes = ultimoTrabajo();
    pulsar();
    int trabajo = 0;
    for (int i = 0; i < 600 && trabajo <= antes; ++i) {
        trabajo = ultimoTrabajo();
        if (trabajo <= antes)
            QTest::qWait(50);
    }
    if (trabajo <= antes)
        return {};
    const QDir carpeta(qEnvironmentVariable("ZENDRIX_PDF"));
    const QString patron = QStringLiteral("*job_%1.pdf").arg(trabajo);
    // The PDF arrives a moment after the job; it is complete when the job is.
    for (int i = 0; i < 600; ++i) {
        const QFileInfoList pdfs = carpeta.entryInfoList({patron}, QDir::Files);
        if (trabajoHecho(trabajo) && !pdfs.isEmpty() && pdfs.first().size() > 0)
            return pdfs.first().filePath();
        QTest::qWait(50);
    }
    return {};
}

} // namespace prueba
