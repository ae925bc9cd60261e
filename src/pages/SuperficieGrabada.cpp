/*
 * Records each primitive as a Trazo holding the surface state at that moment, so tests can read
 * positions, fonts and colours without a device. Text is measured on a one-pixel image set to the
 * surface's resolution. Changing the orientation rebuilds the pixel area from the paper and is
 * itself recorded, as are ending and abandoning the document.
 */
#include "SuperficieGrabada.h"

#include "Twips.h"

namespace {

QSizeF pixelesDe(QSizeF milimetros, double dpi)
{
    return milimetros * dpi / Twips::MilimetrosPorPulgada;
}

} // namespace

SuperficieGrabada::SuperficieGrabada(QSizeF milimetros, double dpi)
    : SuperficieGrabada(Papel{milimetros, {}, Orientacion::Vertical}, dpi)
{}

SuperficieGrabada::SuperficieGrabada(const Papel &papel, double dpi)
    : Superficie(dpi, dpi, pixelesDe(papel.AreaImprimible().size(), dpi))
    , m_papel(papel)
    , m_dpi(dpi)
    , m_medida(1, 1, QImage::Format_RGB32)
{
    // Dividing by 0.0254 gives dots per metre, 23622 for 600 dpi; the image's logical resolution,
    // used when fonts are sized, follows from this.
    m_medida.setDotsPerMeterX(qRound(dpi / 0.0254));
    m_medida.setDotsPerMeterY(qRound(dpi / 0.0254));
}

SuperficieGrabada::Trazo SuperficieGrabada::trazo(Tipo tipo) const
{
    Trazo t;
    t.tipo = tipo;
    t.fuente = Fuente;
    t.color = ColorTexto;
    t.relleno = RellenoSolido;
    t.colorRelleno = ColorRelleno;
    t.grosor = GrosorLinea;
    return t;
}

void SuperficieGrabada::PonerOrientacion(Orientacion orientacion)
{
    m_papel.orientacion = orientacion;
    // The area is rebuilt before recording, so a landscape page measures in its turned width and
    // height from the next operation on.
    PonerDispositivo(m_dpi, m_dpi, pixelesDe(m_papel.AreaImprimible().size(), m_dpi));
    Trazo t = trazo(Tipo::Orientacion);
    t.orientacion = orientacion;
    m_trazos.append(t);
}

void SuperficieGrabada::TerminarDocumento()
{
    m_trazos.append(trazo(Tipo::Fin));
}

void SuperficieGrabada::Abandonar()
{
    m_trazos.append(trazo(Tipo::Abandono));
}

QList<SuperficieGrabada::Trazo> SuperficieGrabada::Textos() const
{
    QList<Trazo> textos;
    for (const Trazo &t : m_trazos)
        if (t.tipo == Tipo::Texto)
            textos.append(t);
    return textos;
}

const SuperficieGrabada::Trazo *SuperficieGrabada::BuscarTexto(const QString &texto) const
{
    // The pointer points into m_trazos; any later drawing appends to that list and may leave the
    // pointer dangling.
    for (const Trazo &t : m_trazos)
        if (t.tipo == Tipo::Texto && t.texto == texto)
            return &t;
    return nullptr;
}

void SuperficieGrabada::dibujarTexto(QPointF arribaIzquierda, const QString &texto)
{
    Trazo t = trazo(Tipo::Texto);
    t.desde = arribaIzquierda;
    t.texto = texto;
    // Extents are kept in page units, measured in the font in force when the text was written.
    t.ancho = AnchoTexto(texto);
    t.alto = AltoTexto(texto);
    m_trazos.append(t);
}

void SuperficieGrabada::dibujarLinea(QPointF desde, QPointF hasta)
{
    Trazo t = trazo(Tipo::Linea);
    t.desde = desde;
    t.hasta = hasta;
    m_trazos.append(t);
}

void SuperficieGrabada::dibujarCaja(QPointF esquina1, QPointF esquina2)
{
    Trazo t = trazo(Tipo::Caja);
    t.desde = esquina1;
    t.hasta = esquina2;
    m_trazos.append(t);
}

void SuperficieGrabada::dibujarImagen(const QImage &imagen, QPointF arribaIzquierda, QSizeF tamano)
{
    Trazo t = trazo(Tipo::Imagen);
    t.desde = arribaIzquierda;
    t.hasta = arribaIzquierda + QPointF(tamano.width(), tamano.height());
    t.pixeles = imagen.size();
    m_trazos.append(t);
}
