#include "modGraficos.h"

#include "Twips.h"
#include "Ventana.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPainter>
#include <QRegion>

std::array<bool, 5> VentanasConForma{};
int DesplazamientoX = 0;
int DesplazamientoY = 0;

QPolygon ContornoVentana(int H, int W)
{
    // The four corners differ from each other; the points are used as listed.
    return QPolygon(QList<QPoint>{
        // top left
        {0, 16}, {0, 13}, {1, 12}, {1, 10}, {2, 9}, {2, 8}, {3, 7}, {4, 6}, {4, 5}, {5, 4},
        {6, 3}, {7, 2}, {8, 1}, {9, 1}, {10, 0}, {11, 0}, {12, 0}, {14, 0}, {15, 0}, {18, 0},
        // top right
        {W, 0}, {W, 0}, {W + 3, 0}, {W + 5, 0}, {W + 6, 0}, {W + 7, 0}, {W + 8, 1}, {W + 9, 2},
        {W + 10, 2}, {W + 11, 3}, {W + 12, 4}, {W + 12, 5}, {W + 13, 6}, {W + 14, 7}, {W + 15, 8},
        {W + 15, 9}, {W + 16, 10}, {W + 16, 12}, {W + 17, 13},
        // bottom right
        {W + 17, H - 19}, {W + 17, H - 16}, {W + 16, H - 15}, {W + 16, H - 13}, {W + 15, H - 12},
        {W + 15, H - 11}, {W + 14, H - 10}, {W + 13, H - 9}, {W + 13, H - 8}, {W + 12, H - 7},
        {W + 11, H - 6}, {W + 10, H - 5}, {W + 9, H - 5}, {W + 8, H - 4}, {W + 7, H - 3},
        {W + 6, H - 3}, {W + 5, H - 2}, {W + 3, H - 2}, {W + 2, H - 1}, {W - 1, H - 1},
        // bottom left
        {18, H - 1}, {15, H - 1}, {14, H - 2}, {12, H - 2}, {11, H - 3}, {10, H - 3}, {9, H - 4},
        {8, H - 5}, {7, H - 5}, {6, H - 6}, {5, H - 7}, {4, H - 8}, {4, H - 9}, {3, H - 10},
        {2, H - 11}, {2, H - 12}, {1, H - 13}, {1, H - 15}, {0, H - 16}, {0, H - 19},
    });
}

void DarForma(Ventana *ventana, int alto, int ancho)
{
    ventana->setMask(QRegion(ContornoVentana(alto, ancho), Qt::WindingFill));

    static const QColor verdes[] = {QColor(0, 255, 0), QColor(0, 192, 0), QColor(0, 128, 0)};
    ventana->Dibujar([&](QPainter &p) {
        for (int f = 0; f < 3; ++f) {
            p.setPen(verdes[f]);
            const int derecha = ancho + 16 - f;
            const int abajo = alto - 2 - f;
            p.drawPolyline(QPolygon(QList<QPoint>{{f, f}, {derecha, f}, {derecha, abajo}, {f, abajo}, {f, f}}));
        }
    });
    QCoreApplication::processEvents();

    const QList<Ventana *> &cargadas = Ventana::Cargadas();
    for (int j = 0; j < cargadas.size() && j < static_cast<int>(VentanasConForma.size()); ++j)
        if (cargadas[j]->objectName() == ventana->objectName())
            VentanasConForma[static_cast<std::size_t>(j)] = true;
}

void EmpezarArrastre(Ventana *ventana)
{
    const QPoint cursor = Twips::DesdePixeles(QCursor::pos());
    const QPoint esquina = Twips::DesdePixeles(ventana->pos());
    DesplazamientoX = cursor.x() - esquina.x();
    DesplazamientoY = cursor.y() - esquina.y();
}

void Arrastrar(Ventana *ventana)
{
    const QPoint cursor = Twips::DesdePixeles(QCursor::pos());
    ventana->move(Twips::APixeles(QPoint(cursor.x() - DesplazamientoX, cursor.y() - DesplazamientoY)));
    QCoreApplication::processEvents();
}
