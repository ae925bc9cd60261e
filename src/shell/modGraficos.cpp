#include "modGraficos.h"

#include "Control.h"
#include "Forma.h"
#include "Ventana.h"
#include "pages/Twips.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTimer>

QList<bool> VentanasConForma;

namespace {

std::chrono::milliseconds duracionAviso = std::chrono::seconds(3);

void dibujarMarco(Ventana *ventana, int alto, int ancho)
{
    // Three one-pixel rectangles, the outer one on the last row and column
    // inside the outline; their corners fall outside it.
    static const QColor verdes[] = {QColor(0, 255, 0), QColor(0, 192, 0), QColor(0, 128, 0)};
    // Kept by value: a hidden window draws it when its surface is first needed.
    // It paints a band three pixels wide along the edges of its box.
    const QRect caja(0, 0, ancho + 17, alto - 1);
    ventana->Dibujar(
        [alto, ancho](QPainter &p) {
            // Filled side by side: every line as wide all along, meeting
            // the next line and the edge of the outline on any screen.
            for (int f = 0; f < 3; ++f)
                for (const QRect &lado : LadosDelBorde(QRect(QPoint(f, f), QPoint(ancho + 16 - f, alto - 2 - f))))
                    p.fillRect(lado, verdes[f]);
        },
        QRegion(caja).subtracted(caja.adjusted(3, 3, -3, -3)));
}

void marcarConForma(const Ventana *ventana)
{
    const QList<Ventana *> &cargadas = Ventana::Cargadas();
    if (VentanasConForma.size() < cargadas.size())
        VentanasConForma.resize(cargadas.size());
    for (qsizetype j = 0; j < cargadas.size(); ++j)
        if (cargadas[j]->objectName() == ventana->objectName())
            VentanasConForma[j] = true;
}

// The picture as designed, pixel for pixel, where a pixel is one device
// pixel; elsewhere drawn from its art at twice the size (itself where a pixel
// is two device pixels, smoothly scaled at other ratios), not blown up.
struct Icono
{
    QImage sencillo;
    QImage doble;
};

void dibujarIcono(Ventana *ventana, const Icono &icono)
{
    const QWidget *forma = ventana->findChild<QWidget *>(QStringLiteral("shpCopiar"));
    if (!forma)
        return;
    // 105 twips right of and 75 below the corner of the circle's box.
    const QPoint twips = Twips::DesdePixeles(forma->pos()) + QPoint(105, 75);
    const QRect donde(Twips::APixeles(twips), icono.sencillo.size());
    ventana->Dibujar(
        [donde, icono](QPainter &p) {
            const qreal escala = p.deviceTransform().m11();
            if (escala == 1) {
                p.drawImage(donde.topLeft(), icono.sencillo);
                return;
            }
            p.setRenderHint(QPainter::SmoothPixmapTransform, escala != 2);
            p.drawImage(donde, icono.doble);
        },
        donde);
}

// Lets events run until the clock has measured that many milliseconds; false
// when the wait was cut short because the program is ending.
bool esperarConEventos(const QElapsedTimer &reloj, qint64 milisegundos)
{
    while (!reloj.hasExpired(milisegundos)) {
        QEventLoop bucle;
        bool vencido = false;
        QTimer::singleShot(static_cast<int>(milisegundos - reloj.elapsed()) + 1, Qt::PreciseTimer, &bucle, [&] {
            vencido = true;
            bucle.quit();
        });
        bucle.exec();
        if (!vencido)
            return false;
    }
    return true;
}

} // namespace

QPolygon ContornoVentana(int H, int W)
{
    // The four corners differ from each other; the points are used as listed.
    // clang-format off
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
    // clang-format on
}

void DarForma(Ventana *ventana, int alto, int ancho)
{
    // The region leaves out its own right and bottom edges: the outline
    // covers ancho + 17 by alto - 1 pixels.
    ventana->setMask(QRegion(ContornoVentana(alto, ancho), Qt::WindingFill));
    dibujarMarco(ventana, alto, ancho);
    QCoreApplication::processEvents();
    marcarConForma(ventana);
}

QImage ImagenIncluida(const QString &ruta, const QByteArray &formato)
{
    QImageReader lector(ruta, formato);
    lector.setAutoDetectImageFormat(false);
    return lector.read();
}

void DibujarIconoCopiar(Ventana *ventana)
{
    static const Icono copiar{ImagenIncluida(QStringLiteral(":/IMGCOPIAR"), "xpm"),
                              ImagenIncluida(QStringLiteral(":/IMGCOPIAR@2x"), "xpm")};
    dibujarIcono(ventana, copiar);
}

void DibujarIconoPegar(Ventana *ventana)
{
    static const Icono pegar{ImagenIncluida(QStringLiteral(":/IMGPEGAR"), "xpm"),
                             ImagenIncluida(QStringLiteral(":/IMGPEGAR@2x"), "xpm")};
    dibujarIcono(ventana, pegar);
}

void AvisarCopiado(Ventana *ventana)
{
    const QPointer<Ventana> guarda(ventana);
    DibujarIconoPegar(ventana);
    QElapsedTimer reloj;
    reloj.start();
    esperarConEventos(reloj, duracionAviso.count());
    if (guarda)
        DibujarIconoCopiar(ventana);
}

std::chrono::milliseconds DuracionAviso()
{
    return duracionAviso;
}

void PonerDuracionAviso(std::chrono::milliseconds duracion)
{
    duracionAviso = duracion;
}

void MostrarMarcos(bool visibles)
{
    // A later call made while events run here has set every window already;
    // this one stops rather than undo it for the windows it has not reached.
    static unsigned ultima = 0;
    const unsigned esta = ++ultima;
    const QList<Ventana *> cargadas = Ventana::Cargadas();
    for (qsizetype p = 0; p < cargadas.size() && p < VentanasConForma.size(); ++p) {
        if (!VentanasConForma[p])
            continue;
        for (Forma *marco : cargadas[p]->MarcosQueParpadean())
            marco->PonerVisible(visibles);
        // A hidden window has nothing to repaint: events run after the
        // windows that show their frames.
        if (!cargadas[p]->isVisible())
            continue;
        QCoreApplication::processEvents();
        if (esta != ultima)
            return;
    }
}
