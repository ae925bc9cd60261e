/*
 * Builds labels, frames and option buttons from design-table rows, converting each row's UTF-8
 * texts and passing its twips rectangle on; the caption is set after font, colours, group and Tag.
 */
#include "Diseno.h"

#include "Control.h"
#include "Controles.h"
#include "Etiqueta.h"

#include <QColor>
#include <QFont>

QFont FuenteDe(const DisenoFuente &f)
{
    return Fuente(QString::fromUtf8(f.familia), f.puntos, f.negrita);
}

Etiqueta *CrearEtiqueta(QWidget *padre, const DisenoEtiqueta &d)
{
    // A row whose background equals Transparente gets an invalid colour, so the label fills no
    // background of its own.
    auto *e = new Etiqueta(padre, QString::fromUtf8(d.nombre), QRect(d.izquierda, d.arriba, d.ancho, d.alto),
                           QColor::fromRgb(d.letra), d.fondo != Transparente ? QColor::fromRgb(d.fondo) : QColor());
    e->setFont(FuenteDe(d.fuente));
    Qt::Alignment a = Qt::AlignTop;
    switch (d.alineacion) {
    case Alineacion::Izquierda:
        a |= Qt::AlignLeft;
        break;
    case Alineacion::Centro:
        a |= Qt::AlignHCenter;
        break;
    case Alineacion::Derecha:
        a |= Qt::AlignRight;
        break;
    }
    e->setAlignment(a);
    e->setWordWrap(d.ajuste == Ajuste::Envolver);
    e->PonerTransparente(d.fondo == Transparente);
    e->PonerGrupo(d.grupo);
    if (d.tag)
        PonerTag(e, QString::fromUtf8(d.tag));
    e->PonerCaption(QString::fromUtf8(d.caption));
    // Must follow the caption: a zero-width label takes its caption's size here.
    e->PonerAjustarATexto(d.ajuste == Ajuste::ATexto);
    return e;
}

namespace {

template <class Control> Control *crearNegro(QWidget *padre, const DisenoControl &d, Grupo grupo)
{
    auto *c = new Control(padre, QString::fromUtf8(d.nombre), QRect(d.izquierda, d.arriba, d.ancho, d.alto));
    // Black background, caption in the row's colour.
    PonerColores(c, QColor(0, 0, 0), QColor::fromRgb(d.letra));
    c->PonerGrupo(grupo);
    if (d.tag)
        PonerTag(c, QString::fromUtf8(d.tag));
    // Last, because these controls fit their caption font only once a caption is set.
    c->PonerCaption(QString::fromUtf8(d.caption));
    return c;
}

} // namespace

Marco *CrearMarco(QWidget *padre, const DisenoControl &d)
{
    return crearNegro<Marco>(padre, d, Grupo::Marcos);
}

Opcion *CrearOpcion(QWidget *padre, const DisenoControl &d)
{
    return crearNegro<Opcion>(padre, d, Grupo::Opciones);
}
