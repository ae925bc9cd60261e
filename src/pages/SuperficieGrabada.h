#pragma once

#include "Superficie.h"

#include <QImage>
#include <QList>
#include <QSize>

// A surface that keeps a list of what was drawn, each operation with its
// points in page units and the drawing state it used, for the tests to read.
// Text extents are those of the real faces on a nominal page.
class SuperficieGrabada final : public Superficie
{
public:
    enum class Tipo { Texto, Linea, Caja, Imagen, Orientacion, Fin, Abandono };

    struct Trazo
    {
        Tipo tipo = Tipo::Texto;
        QPointF desde; // a text's top-left corner, a line's or box's first point
        QPointF hasta; // a line's or box's second point; a picture's bottom-right corner
        QString texto; // a text
        FuenteSuperficie fuente;
        ValorColor color = ValorNegro;
        bool relleno = false;
        ValorColor colorRelleno = ValorNegro;
        int grosor = 1;
        double ancho = 0, alto = 0; // a text's extent in units
        QSize pixeles;              // a picture's size
        Orientacion orientacion = Orientacion::Vertical;
    };

    // A nominal printable area in millimetres (portrait) at a resolution.
    explicit SuperficieGrabada(QSizeF milimetros = QSizeF(210, 297), double dpi = 600);
    // The printable area of a paper, as the orientation of the page model
    // makes it stand.
    explicit SuperficieGrabada(const Papel &papel, double dpi = 600);

    void PonerOrientacion(Orientacion orientacion) override;
    void TerminarDocumento() override;
    void Abandonar() override;

    const QList<Trazo> &Trazos() const { return m_trazos; }
    QList<Trazo> Textos() const;
    // The first text written with exactly these words, or nullptr.
    const Trazo *BuscarTexto(const QString &texto) const;

protected:
    const QPaintDevice *DispositivoMedida() const override { return &m_medida; }
    void dibujarTexto(QPointF arribaIzquierda, const QString &texto) override;
    void dibujarLinea(QPointF desde, QPointF hasta) override;
    void dibujarCaja(QPointF esquina1, QPointF esquina2) override;
    void dibujarImagen(const QImage &imagen, QPointF arribaIzquierda, QSizeF tamano) override;

private:
    Trazo trazo(Tipo tipo) const;

    Papel m_papel;
    double m_dpi;
    QImage m_medida;
    QList<Trazo> m_trazos;
};
