#include "TarjetaElemento.h"

#include "Control.h"
#include "Etiqueta.h"
#include "Ventana.h"
#include "catalogue/modIdentificador.h"
#include "language/Catalogo.h"

TarjetaElemento TarjetaElemento::Buscar(const QWidget *v)
{
    auto buscar = [v](const char *nombre) { return v->findChild<Etiqueta *>(QLatin1String(nombre)); };
    return {buscar("lblNum"),    buscar("lblEbu"),  buscar("lblFus"),  buscar("lblDen"), buscar("lblSim"),
            buscar("lblNombre"), buscar("lblPeso"), buscar("lblVale"), buscar("lblElec")};
}

void PrepararNombre(const TarjetaElemento &t)
{
    const Etiqueta *numero = t.lblNum;
    const Etiqueta *simbolo = t.lblSim;
    // Where the number and symbol lie on the name's bar, the name keeps a
    // word space from them.
    if (numero->geometry().intersects(t.lblNombre->geometry())) {
        t.lblNombre->PonerLineaBase(numero);
        t.lblNombre->PonerHueco(45);
    }
    t.lblNombre->PonerTextosPosibles([numero, simbolo] {
        QList<Etiqueta::Posible> nombres;
        for (const EntradaCatalogo &e : Catalogo())
            nombres << Etiqueta::Posible{
                NombresElementos[e.numero],
                {{numero, QString::number(e.numero)}, {simbolo, QString::fromUtf8(e.simbolo)}}};
        return nombres;
    });
}

void MostrarElemento(Ventana *ventana)
{
    const TarjetaElemento *c = ventana->Tarjeta();
    if (!c)
        return;
    const TextosTarjeta t = ComponerTarjeta(ElementoActual);
    c->lblNum->PonerCaption(t.num);
    c->lblEbu->PonerCaption(t.ebu);
    c->lblFus->PonerCaption(t.fus);
    c->lblDen->PonerCaption(t.den);
    c->lblSim->PonerCaption(t.sim);
    c->lblNombre->PonerCaption(t.nombre);
    c->lblNombre->PonerFondo(t.fondoNombre);
    if (ventana->objectName() != QLatin1String("frmImprimir"))
        c->lblNombre->PonerLetra(t.letraNegra ? QColor(0, 0, 0) : ColorTextoResaltado());
    c->lblPeso->PonerCaption(t.peso);
    c->lblVale->PonerCaption(t.vale);
    c->lblElec->PonerCaption(t.elec);
}

void RenombrarTarjeta(const TarjetaElemento &t)
{
    if (t.lblNombre->Caption().isEmpty())
        return;
    const int n = t.lblNum->Caption().toInt();
    if (n >= 1 && n <= UltimoElemento)
        t.lblNombre->PonerCaption(NombresElementos[static_cast<std::size_t>(n)]);
}

void NombrarPorRotulos(const QWidget *ventana, std::span<const RotuloDeValor> rotulos)
{
    for (const RotuloDeValor &r : rotulos) {
        auto *rotulo = ventana->findChild<Etiqueta *>(QLatin1String(r.rotulo));
        auto *valor = ventana->findChild<QWidget *>(QLatin1String(r.valor));
        if (rotulo && valor)
            rotulo->PonerNombrado(valor);
    }
}
