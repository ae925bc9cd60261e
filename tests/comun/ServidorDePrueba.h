#pragma once

// The print server of tests/conCups.sh as the end-to-end tests see it: its
// jobs, the PDFs its queues write, and the server itself, stopped and let go
// on as a print server that hangs.

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cups/cups.h>

#include <algorithm>
#include <csignal>

namespace prueba {

struct TrabajoCola
{
    int numero = 0;
    QString titulo;
    bool completado = false;
};

inline QList<TrabajoCola> trabajosDeLaCola()
{
    cups_job_t *lista = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lista, nullptr, 0, CUPS_WHICHJOBS_ALL);
    QList<TrabajoCola> t;
    for (int i = 0; i < n; ++i)
        t.append({lista[i].id, QString::fromUtf8(lista[i].title), lista[i].state == IPP_JSTATE_COMPLETED});
    cupsFreeJobs(n, lista);
    return t;
}

// The number of the last job the server took, 0 if none.
inline int ultimoTrabajo()
{
    int ultimo = 0;
    for (const TrabajoCola &t : trabajosDeLaCola())
        ultimo = std::max(ultimo, t.numero);
    return ultimo;
}

// The PDF a queue wrote for a job: its name ends in the job's number.
inline QString pdfDelTrabajo(int trabajo)
{
    const QDir carpeta(qEnvironmentVariable("ZENDRIX_PDF"));
    const QStringList hallados = carpeta.entryList({QStringLiteral("*-job_%1.pdf").arg(trabajo)}, QDir::Files);
    return hallados.isEmpty() ? QString() : carpeta.filePath(hallados.first());
}

// The job's PDF once the job is complete, or nothing within a minute.
inline QString esperarPdf(int trabajo)
{
    QString pdf;
    const bool hecho = QTest::qWaitFor(
        [&] {
            for (const TrabajoCola &t : trabajosDeLaCola())
                if (t.numero == trabajo && t.completado) {
                    pdf = pdfDelTrabajo(trabajo);
                    return !pdf.isEmpty() && QFileInfo(pdf).size() > 0;
                }
            return false;
        },
        60000);
    return hecho ? pdf : QString();
}

inline int pdfsEscritos()
{
    return int(QDir(qEnvironmentVariable("ZENDRIX_PDF")).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
}

// Stops the print server as a server that hangs does, or lets it go on.
inline void detenerServidor(bool detener)
{
    ::kill(static_cast<pid_t>(qEnvironmentVariableIntValue("ZENDRIX_CUPSD")), detener ? SIGSTOP : SIGCONT);
}

} // namespace prueba
