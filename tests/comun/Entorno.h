#pragma once

// What every window test needs: a pinned locale, settings, the program's
// folder and the user's data folder redirected to a temporary place, the windows' fonts, and a clean
// program state between tests.

#include "catalogue/modIdentificador.h"
#include "language/Ajustes.h"
#include "language/Catalogo.h"
#include "language/modIdioma.h"
#include "pages/modGraficas.h"
#include "shell/Control.h"
#include "shell/Ventana.h"
#include "shell/modGraficos.h"
#include "windows/Ventanas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMouseEvent>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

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
    RegistrarVentanas();
}

// Back to the state of a program that has not started.
inline void reiniciar()
{
    DescargarVentanas();
    VentanasCargadas = false;
    ListaDisponible = false;
    ArchivoIdioma.clear();
    VentanasConForma.clear();
    NombresElementos.fill(QString());
    Textos.fill(QString());
    Mensajes.fill(QString());
    TextoColaborar.clear();
    ElementoActual = DatosElemento();
    ReiniciarGrafica();
}

// The copy confirmation for tests that copy: long enough for a few looks at
// the paste picture, far shorter than the program's three seconds. Restores
// the length it found when it goes.
class AvisoCorto
{
public:
    AvisoCorto()
        : m_anterior(DuracionAviso())
    {
        PonerDuracionAviso(std::chrono::milliseconds(150));
    }
    ~AvisoCorto() { PonerDuracionAviso(m_anterior); }
    AvisoCorto(const AvisoCorto &) = delete;
    AvisoCorto &operator=(const AvisoCorto &) = delete;

private:
    std::chrono::milliseconds m_anterior;
};

// A mouse move over a widget as the platform delivers it (QTest::mouseMove
// without a button held only moves the cursor).
inline void moverRaton(QWidget *w, QPoint donde, Qt::MouseButtons botones = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(donde), QPointF(w->mapToGlobal(donde)), Qt::NoButton, botones,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Opens a combo box's list with a click on its arrow and clicks that row,
// as the user picks it.
inline void elegirFila(QComboBox *cbo, int n)
{
    QTest::mouseClick(cbo, Qt::LeftButton, Qt::NoModifier, QPoint(cbo->width() - 4, cbo->height() / 2));
    QAbstractItemView *vista = cbo->view();
    QTRY_VERIFY(vista->isVisible());
    const QModelIndex fila = cbo->model()->index(n, 0);
    vista->scrollTo(fila);
    moverRaton(vista->viewport(), vista->visualRect(fila).center());
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, vista->visualRect(fila).center());
    QTRY_VERIFY(!vista->isVisible());
}

// Picks that element from an element list.
inline void elegirEnLista(QComboBox *cbo, int numero)
{
    elegirFila(cbo, cbo->findData(numero));
}

// Starts the program as main() does: loads the main window, which loads the rest.
template <class Principal> Principal *iniciar()
{
    return static_cast<Principal *>(CargarVentana(QStringLiteral("frmTabla")));
}

} // namespace prueba
