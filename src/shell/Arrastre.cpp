#include "Arrastre.h"

#include "Plataforma.h"
#include "pages/Twips.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

int DesplazamientoX = 0;
int DesplazamientoY = 0;

void EmpezarArrastre(QWidget *ventana, QPoint cursor)
{
    // A Wayland compositor moves a window only itself, when asked on a press.
    if (EnWayland()) {
        if (QWindow *w = ventana->windowHandle())
            w->startSystemMove();
        return;
    }
    const QPoint enTwips = Twips::DesdePixeles(cursor);
    const QPoint esquina = Twips::DesdePixeles(ventana->pos());
    DesplazamientoX = enTwips.x() - esquina.x();
    DesplazamientoY = enTwips.y() - esquina.y();
}

void Arrastrar(QWidget *ventana, QPoint cursor)
{
    if (EnWayland())
        return; // the compositor moves it
    // Screen positions do not change when the window moves under the cursor.
    const QPoint enTwips = Twips::DesdePixeles(cursor);
    ventana->move(Twips::APixeles(QPoint(enTwips.x() - DesplazamientoX, enTwips.y() - DesplazamientoY)));
    QCoreApplication::processEvents();
}
