#pragma once

// What every window test needs: a pinned locale, settings, the program's
// folder and the user's data folder redirected to a temporary place, the windows' fonts, and a clean
// program state between tests.

#include "catalogue/modIdentificador.h"
#include "language/Ajustes.h"
#include "language/Catalogo.h"
#include "language/modIdioma.h"
#include "shell/Control.h"
#include "shell/Ventana.h"
#include "shell/modGraficos.h"
#include "windows/Ventanas.h"
#include "windows/modGraficas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <memory>

namespace prueba {

// One temporary folder per test program for settings and language files.
inline QTemporaryDir &carpeta()
{
    static QTemporaryDir dir;
    return dir;
}

inline QString carpetaIdiomas()
{
    return carpeta().filePath(QStringLiteral("programa"));
}

// The user's own folder for language files, below a temporary data folder.
inline QString carpetaUsuario()
{
    return carpeta().filePath(QStringLiteral("datos/Zendrix"));
}

inline void prepararEntorno()
{
    QLocale::setDefault(QLocale::c());
    qputenv("XDG_DATA_HOME", QFile::encodeName(carpeta().filePath(QStringLiteral("datos"))));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, carpeta().filePath(QStringLiteral("ajustes")));
    QDir().mkpath(carpetaIdiomas());
    PonerCarpetaPrograma(carpetaIdiomas());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    PrepararFuentes();
    PonerFabricaDeVentanas(CrearVentana);
}

// Back to the state of a program that has not started.
inline void reiniciar()
{
    DescargarVentanas();
    VentanasCargadas = false;
    ListaDisponible = false;
    ArchivoIdioma.clear();
    VentanasConForma.fill(false);
    NombresElementos.fill(QString());
    Textos.fill(QString());
    Mensajes.fill(QString());
    TextoColaborar.clear();
    ElementoActual = DatosElemento();
    ReiniciarGrafica();
}

// Starts the program as main() does: loads the main window, which loads the rest.
template <class Principal> Principal *iniciar()
{
    return static_cast<Principal *>(CargarVentana(QStringLiteral("frmTabla")));
}

} // namespace prueba
