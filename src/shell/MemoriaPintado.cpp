#include "MemoriaPintado.h"

#include <QPaintDevice>

#include <cstring>

namespace {

// The picture a control paints on, when it is one whose pixels can be kept
// and written: 32 bits a pixel, one pixel per pixel, its memory its own.
QImage *imagenDe(QPaintDevice *d)
{
    if (!d || d->devType() != QInternal::Image)
        return nullptr;
    auto *imagen = static_cast<QImage *>(d);
    if (imagen->depth() != 32 || imagen->devicePixelRatio() != 1.0 || !imagen->isDetached())
        return nullptr;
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
    m_pintada = false;
}

bool MemoriaPintado::Guarda() const
{
    for (const Recuerdo &r : m_recuerdos)
        if (!r.sabido.isEmpty())
            return true;
    return false;
}

void MemoriaPintado::Pintar(QPaintDevice *dispositivo, QPoint origen, const QSize &tamano, const QRegion &zona,
                            const std::function<void()> &pintar)
{
    if (tamano != m_tamano) {
        Olvidar();
        m_tamano = tamano;
    }
    // The first painting in a state has nothing kept to give again and keeps
    // nothing: a caption that changes at each paint costs nothing more.
    if (!m_pintada) {
        m_pintada = true;
        pintar();
        return;
    }
    QImage *destino = imagenDe(dispositivo);
    const QRegion z = destino ? zona & QRect(QPoint(0, 0), tamano) & destino->rect().translated(-origen) : QRegion();
    if (z.isEmpty()) {
        pintar();
        return;
    }
    for (Recuerdo &r : m_recuerdos) {
        if (!r.encima.isNull() && r.encima.format() == destino->format() && (z - r.sabido).isEmpty()
            && iguales(*destino, origen, r.debajo, z)) {
            r.usado = ++m_reloj;
            copiar(r.encima, QPoint(0, 0), *destino, origen, z);
            return;
        }
    }
    // Kept in place of the state used least lately.
    Recuerdo *nuevo = &m_recuerdos[0];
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
    pintar();
    copiar(*destino, origen, nuevo->encima, QPoint(0, 0), z);
    nuevo->sabido += z;
    nuevo->usado = ++m_reloj;
}
