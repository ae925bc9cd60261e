#include "BotonEtiqueta.h"

#include "CajaImagen.h"
#include "Control.h"
#include "Etiqueta.h"
#include "Forma.h"
#include "Linea.h"
#include "Pulsador.h"
#include "language/TextosOpcionales.h"

namespace {

Forma *crearMarco(QWidget *padre, const DisenoMarcoBoton &m)
{
    auto *f = new Forma(padre, QString::fromUtf8(m.nombre), QRect(m.izquierda, m.arriba, m.ancho, m.alto),
                        Forma::Tipo::RectanguloRedondeado, QColor::fromRgb(m.borde));
    PonerTag(f, QStringLiteral("H"));
    return f;
}

} // namespace

BotonEtiqueta CrearBotonEtiqueta(QWidget *padre, const DisenoBoton &d)
{
    // The frames lie beneath the caption.
    Forma *marco = crearMarco(padre, d.marco);
    Forma *marco2 = crearMarco(padre, d.marco2);
    Etiqueta *etiqueta = CrearEtiqueta(padre, d.etiqueta);
    etiqueta->setCursor(Qt::PointingHandCursor);
    const Pulsador *p = Pulsador::Hacer(etiqueta, QColor::fromRgb(d.etiqueta.letra));
    QObject::connect(p, &Pulsador::Pulsado, etiqueta, &Etiqueta::Click);
    etiqueta->PonerGrupo(Grupo::Botones);
    etiqueta->PonerMarcos(marco, marco2);
    return {etiqueta, marco, marco2};
}

CajaImagen *CrearBotonCerrar(QWidget *padre, int izquierda, int arriba)
{
    auto *caja =
        new CajaImagen(padre, QStringLiteral("picCerrar"), QRect(izquierda, arriba, 495, 285), QColor(0, 0, 0));
    auto *ovalo = new Forma(caja, QStringLiteral("shpCerrar"), QRect(0, 0, 495, 255), Forma::Tipo::Ovalo,
                            QColor(0xE0, 0xE0, 0xE0));
    ovalo->PonerRelleno(QColor(0xE0, 0xE0, 0xE0));
    const QColor negro(0, 0, 0);
    auto *aspa1 = new Linea(caja, QStringLiteral("lneCerrar"), {200, 60}, {320, 180}, negro, 2);
    auto *aspa2 = new Linea(caja, QStringLiteral("lneCerrar"), {320, 60}, {200, 180}, negro, 2);
    PonerIndice(aspa1, 0);
    PonerIndice(aspa2, 1);
    QObject::connect(HacerBotonImagen(caja, TextoAccesible::Cerrar), &Pulsador::Pulsado, caja, &CajaImagen::Click);
    return caja;
}

Pulsador *HacerBotonImagen(CajaImagen *caja, int texto)
{
    PonerTextoNombre(caja, texto);
    // The mark runs on the grey oval, around what it shows.
    return Pulsador::Hacer(caja, QColor(0, 0, 0), Pulsador::Papel::Boton, true, QMargins(5, 3, 5, 5));
}

Forma *CrearCirculoCopiar(QWidget *padre, int izquierda, int arriba)
{
    const QRect circulo(izquierda, arriba, 420, 420);
    auto *shpCopiar =
        new Forma(padre, QStringLiteral("shpCopiar"), circulo, Forma::Tipo::Circulo, QColor::fromRgb(Colores::cian));
    auto *shpCopiar2 = new Forma(padre, QStringLiteral("shpCopiar2"), circulo.translated(0, -30), Forma::Tipo::Circulo,
                                 QColor::fromRgb(Colores::cianOscuro));
    PonerTag(shpCopiar, QStringLiteral("H"));
    PonerTag(shpCopiar2, QStringLiteral("H"));
    // The mark runs inside the circle, around the copy picture.
    Pulsador::Hacer(shpCopiar, QColor::fromRgb(Colores::cian), Pulsador::Papel::Boton, true, QMargins(4, 4, 4, 4));
    PonerTextoNombre(shpCopiar, TextoAccesible::Copiar);
    return shpCopiar;
}
