#pragma once

#include "Superficie.h"

#include <QImage>
#include <QPainter>

// A surface drawn with a painter on a paint device whose coordinates start at
// the top-left corner of its drawable area (a printer's printable area, a
// picture). The device pixels per inch and the area are the device's; the
// painter is open from Empezar until the document ends.
class SuperficiePintor : public Superficie
{
public:
    SuperficiePintor(QPaintDevice *dispositivo, double dpiX, double dpiY, QSizeF area);
    ~SuperficiePintor() override;

protected:
    // Where the drawable area's top-left corner lies on the device, in device
    // pixels, for a device that is the whole sheet (a picture of a page); set
    // before the painter opens.
    void PonerOrigen(QPointF origen) { m_origen = origen; }
    // Opens the painter on the device; false when the device refuses.
    bool Empezar();
    void Cerrar();
    bool Abierto() const { return m_pintor.isActive(); }

    const QPaintDevice *DispositivoMedida() const override { return m_dispositivo; }
    void dibujarTexto(QPointF arribaIzquierda, const QString &texto) override;
    void dibujarLinea(QPointF desde, QPointF hasta) override;
    void dibujarCaja(QPointF esquina1, QPointF esquina2) override;
    void dibujarImagen(const QImage &imagen, QPointF arribaIzquierda, QSizeF tamano) override;

private:
    QPen pluma() const;

    QPaintDevice *m_dispositivo;
    QPointF m_origen;
    QPainter m_pintor;
};

// A white picture canvas at the screen's resolution, 15 twips to the pixel:
// what is drawn on it in millimetres or twips lands where the same lengths lie
// on screen.
class SuperficieImagen final : public SuperficiePintor
{
public:
    explicit SuperficieImagen(QSize pixeles);
    ~SuperficieImagen() override;

    // Clears the canvas to white at a new size in pixels.
    void Redimensionar(QSize pixeles);
    // The canvas as drawn so far.
    QImage Imagen();

private:
    QImage m_imagen;
};
