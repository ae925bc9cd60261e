#pragma once

#include <QString>
#include <QTemporaryDir>

// The folder of one print job in the temporary folder, the user's alone
// (0700), named after the program and the process that owns it
// ("zendrix-PID-XXXXXX"), so that a later start can tell one left behind by
// a process that has gone. It goes with the job.
class CarpetaTrabajo
{
public:
    CarpetaTrabajo(); // throws ErrorImpresion::CarpetaTemporal()

    // The page's document in it.
    QString Archivo() const;

private:
    QTemporaryDir m_carpeta;
};

// Removes the job folders in the temporary folder that belong to the user and
// whose process has gone; another user's, a running program's and anything
// that is not such a folder (a file, a link) stay.
void BarrerCarpetasHuerfanas();
