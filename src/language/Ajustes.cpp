#include "Ajustes.h"

#include "Configuracion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString idiomaClave = QStringLiteral("Config/Idioma");
const QString interna = QStringLiteral("Interna");
QString carpetaImpuesta;

QSettings ajustes()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zendrix"),
                     QStringLiteral("Zendrix"));
}

} // namespace

QString LeerIdiomaGuardado()
{
    return ajustes().value(idiomaClave, interna).toString();
}

bool GuardarIdioma(const QString &archivo)
{
    QSettings s = ajustes();
    s.setValue(idiomaClave, archivo);
    s.sync();
    return s.status() == QSettings::NoError;
}

bool BorrarAjustes()
{
    QSettings s = ajustes();
    // Without a settings file nothing is stored. (What a store that failed
    // to write holds in memory is no guide: the file may still hold it.)
    if (!QFileInfo(s.fileName()).isFile())
        return true;
    s.clear();
    s.sync();
    return s.status() == QSettings::NoError;
}

QString ArchivoAjustes()
{
    return ajustes().fileName();
}

QString CarpetaPrograma()
{
    return carpetaImpuesta.isEmpty() ? QCoreApplication::applicationDirPath() : carpetaImpuesta;
}

void PonerCarpetaPrograma(const QString &carpeta)
{
    carpetaImpuesta = carpeta;
}

QString CarpetaUsuario()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zendrix");
}

QString TituloVersion()
{
    return QStringLiteral("Zendrix %1.%2")
        .arg(ZENDRIX_VERSION_MAJOR)
        .arg(ZENDRIX_VERSION_MINOR, 2, 10, QLatin1Char('0'));
}
