#include "MemoriaPintado.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace {

// The picture a painter paints on and where the control's top left corner
// lies on it, when it is one that can be kept: 32 bits a pixel, one pixel
// per pixel, the control only moved on it.
QImage *imagenDe(QPainter &p, QPoint *origen)
{
    QPaintEngine *motor = p.paintEngine();
    QPaintDevice *d = motor ? motor->paintDevice() : nullptr;
    if (!d || d->devType() != QInternal::Image)
        return nullptr;
    auto *imagen = static_cast<QImage *>(d);
    if (imagen->depth() != 32 || imagen->devicePixelRatio() != 1.0)
        return nullptr;
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return nullptr;
    *origen = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    return imagen;
}

// Copies the rows of zona (in the control's coordinates) from one picture to
// the other; each picture has the control's top left at its own origin.
void copiar(const QImage &desde, QPoint origenDesde, QImage &hacia, QPoint origenHacia, const QRegion &zona)
{
    for (const QRect &r : zona) {
        const qsizetype bytes = qsizetype(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(hacia.scanLine(y + origenHacia.y()) + qsizetype(r.left() + origenHacia.x()) * 4,
                        desde.constScanLine(y + origenDesde.y()) + qsizetype(r.left() + origenDesde.x()) * 4, bytes);
    }
}

bool iguales(const QImage &a, QPoint origenA, const QImage &b, const QRegion &zona)
{
    for (const QRect &r : zona) {
        const qsizetype bytes = qsizetype(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (std::memcmp(a.constScanLine(y + origenA.y()) + qsizetype(r.left() + origenA.x()) * 4,
                            b.constScanLine(y) + qsizetype(r.left()) * 4, bytes) != 0)
                return false;
    }
    return true;
}

} // namespace

void MemoriaPintado::Olvidar()
{
    for (Recuerdo &r : m_recuerdos)
        r = Recuerdo();
    m_pintados = 0;
}

bool MemoriaPintado::Guarda() const
{
    for (const Recuerdo &r : m_recuerdos)
        if (!r.sabido.isEmpty())
            return true;
    return false;
}

void MemoriaPintado::Pintar(QPaintDevice *control, const QSize &tamano, const QRegion &zona,
                            const std::function<void()> &pintar)
{
    if (tamano != m_tamano) {
        Olvidar();
        m_tamano = tamano;
    }
    QRegion z;
    QImage *destino = nullptr;
    QPoint origen;
    Recuerdo *nuevo = nullptr;
    {
        QPainter p(control);
        destino = imagenDe(p, &origen);
        if (destino)
            z = zona & QRect(QPoint(0, 0), tamano) & destino->rect().translated(-origen);
        if (!destino || z.isEmpty()) {
            p.end();
            pintar();
            return;
        }
        for (Recuerdo &r : m_recuerdos) {
            if (!r.encima.isNull() && r.encima.format() == destino->format() && (z - r.sabido).isEmpty() &&
                iguales(*destino, origen, r.debajo, z)) {
                r.usado = ++m_reloj;
                p.setCompositionMode(QPainter::CompositionMode_Source);
                for (const QRect &c : z)
                    p.drawImage(c.topLeft(), r.encima, c);
                return;
            }
        }
        // The first painting in a state keeps nothing.
        if (++m_pintados < 2) {
            p.end();
            pintar();
            return;
        }
        // Kept in the state used least lately, or added to one whose
        // pixels beneath are the same where both are known.
        nuevo = &m_recuerdos[0];
        for (Recuerdo &r : m_recuerdos)
            if (r.usado < nuevo->usado)
                nuevo = &r;
        if (nuevo->encima.format() != destino->format() || nuevo->encima.size() != tamano) {
            *nuevo = Recuerdo();
            nuevo->debajo = QImage(tamano, destino->format());
            nuevo->encima = QImage(tamano, destino->format());
        }
        nuevo->sabido -= z;
        copiar(*destino, origen, nuevo->debajo, QPoint(0, 0), z);
    }
    pintar();
    QPainter p(control);
    QPoint despues;
    // The painting does not move the control on its picture; should it
    // somehow paint elsewhere, nothing is kept.
    if (imagenDe(p, &despues) != destino || despues != origen) {
        Olvidar();
        return;
    }
    copiar(*destino, origen, nuevo->encima, QPoint(0, 0), z);
    nuevo->sabido += z;
    nuevo->usado = ++m_reloj;
}
