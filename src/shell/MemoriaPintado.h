#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

#include <functional>

class QPaintDevice;

// What a control's own painting gave over the pixels beneath it, kept so
// that a repaint over the same pixels beneath gives them again at the cost of
// a copy. The blinking frames repaint a frame and the captions over it twice
// a cycle, always over the same background: stroking a rounded outline and
// laying a caption out again cost far more than comparing and copying.
//
// A painting blends each pixel with the one beneath it alone, so a pixel it
// gives depends on nothing but the pixel beneath: where every pixel beneath
// the repainted region is as it was, the pixels kept are exactly the ones a
// painting would give. Where any differs, the control paints, and what lies
// beneath and what it gave are kept again, in place of the kept state used
// least lately: a caption over a blinking frame lies over two backgrounds.
//
// Only paintings onto a 32-bit picture at one pixel per pixel that is no one
// else's are kept (a window's backing store), and given again by copying
// straight into it; painting elsewhere (printing, a shared painter) paints.
// Nothing is kept until a control has painted twice in the same state, so
// controls that are painted once or change at each paint keep no pictures.
class MemoriaPintado
{
public:
    // Paints zona (in the control's coordinates) of a control of the given
    // size, in its paint event: destino is the picture its painting goes to
    // (null when it is not known) and origen where the control's top left
    // corner lies on it; pintar paints as the control would.
    void Pintar(QPaintDevice *destino, QPoint origen, const QSize &tamano, const QRegion &zona,
                const std::function<void()> &pintar);
    // The control's painting changed: what was kept no longer holds.
    void Olvidar();
    // Whether anything is kept (for tests).
    bool Guarda() const;

private:
    struct Recuerdo
    {
        QImage debajo; // the pixels beneath, where known
        QImage encima; // what the painting gave over them
        QRegion sabido;
        unsigned usado = 0;
    };
    static constexpr int recuerdos = 2;

    QSize m_tamano;
    Recuerdo m_recuerdos[recuerdos];
    unsigned m_reloj = 0;
    bool m_pintada = false; // painted once in this state
};
