#include "CarpetaTrabajo.h"

#include "pages/ErrorImpresion.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>

namespace {

const QString prefijo = QStringLiteral("zendrix-");

QString plantilla()
{
    return QDir::temp().filePath(prefijo + QString::number(QCoreApplication::applicationPid()) +
                                 QStringLiteral("-XXXXXX"));
}

// Whether the process may still be there; a number no process can have
// counts as there, and the folder stays.
bool procesoVivo(qint64 pid)
{
    if (pid > std::numeric_limits<pid_t>::max() || pid == QCoreApplication::applicationPid())
        return true;
    // A process of another user's answers that it may not be signalled.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

CarpetaTrabajo::CarpetaTrabajo()
    : m_carpeta(plantilla())
{
    if (!m_carpeta.isValid())
        throw ErrorImpresion::CarpetaTemporal(QDir::tempPath());
}

QString CarpetaTrabajo::Archivo() const
{
    return m_carpeta.filePath(QStringLiteral("pagina.pdf"));
}

void BarrerCarpetasHuerfanas()
{
    static const QRegularExpression nombre(QStringLiteral("^zendrix-([1-9][0-9]{0,9})-[A-Za-z0-9]{6}$"));
    const QDir temporal = QDir::temp();
    const uint yo = ::getuid();
    for (const QFileInfo &carpeta :
         temporal.entryInfoList({prefijo + QLatin1Char('*')}, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = nombre.match(carpeta.fileName());
        if (!m.hasMatch() || carpeta.ownerId() != yo || procesoVivo(m.captured(1).toLongLong()))
            continue;
        QDir(carpeta.absoluteFilePath()).removeRecursively();
    }
}
