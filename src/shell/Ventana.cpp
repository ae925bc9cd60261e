#include "Ventana.h"

#include "Accesible.h"
#include "Arrastre.h"
#include "Control.h"
#include "Plataforma.h"
#include "Pulsador.h"
#include "Teclado.h"
#include "pages/Twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace {

QList<Ventana *> &lista()
{
    static QList<Ventana *> cargadas;
    return cargadas;
}

FabricaDeVentanas fabricaActual = nullptr;

} // namespace

Ventana::Ventana(const QString &nombre, int anchoTwips, int altoTwips, bool enBarraDeTareas)
    : QWidget(nullptr, (enBarraDeTareas ? Qt::Window : Qt::Tool) | Qt::FramelessWindowHint)
    , m_lienzo(QColor(0, 0, 0), true)
{
    InstalarAccesibilidad();
    setObjectName(nombre);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A Wayland compositor shows a window's whole rectangle: what lies
    // outside the outline is painted transparent there.
    if (EnWayland())
        setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(Twips::APixeles(anchoTwips), Twips::APixeles(altoTwips));
    m_lienzo.Redimensionar(size());
    lista().append(this);
}

Ventana::~Ventana()
{
    lista().removeOne(this);
}

void Ventana::Dibujar(const std::function<void(QPainter &)> &dibujo, const QRegion &zona)
{
    m_lienzo.Dibujar(this, dibujo, zona);
}

QList<Forma *> Ventana::MarcosQueParpadean()
{
    if (!m_marcosVigentes || m_marcosSegun != CambiosDeControles()) {
        m_marcos.clear();
        for (Forma *forma : findChildren<Forma *>())
            if (forma->objectName().startsWith(QLatin1String("shp")) && Tag(forma) == QLatin1String("H"))
                m_marcos.append(forma);
        m_marcosSegun = CambiosDeControles();
        m_marcosVigentes = true;
    }
    QList<Forma *> marcos;
    for (const QPointer<Forma> &m : std::as_const(m_marcos))
        if (m)
            marcos.append(m);
    return marcos;
}

const QList<Ventana *> &Ventana::Cargadas()
{
    return lista();
}

Ventana *Ventana::Buscar(const QString &nombre)
{
    for (Ventana *v : lista())
        if (v->objectName() == nombre)
            return v;
    return nullptr;
}

int Ventana::Posicion(const Ventana *ventana)
{
    return static_cast<int>(lista().indexOf(const_cast<Ventana *>(ventana)));
}

void Ventana::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    if (testAttribute(Qt::WA_TranslucentBackground) && !mask().isEmpty()) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &r : e->region().subtracted(mask()))
            p.fillRect(r, Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setClipRegion(e->region().intersected(mask()));
    }
    m_lienzo.PintarEn(p, e->region());
}

void Ventana::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A Wayland compositor places each window itself: the secondary windows,
    // as children of the main one, open beside it rather than over it.
    const Ventana *principal = lista().value(0);
    if (EnWayland() && principal && principal != this && windowHandle() && principal->windowHandle() &&
        !windowHandle()->transientParent())
        windowHandle()->setTransientParent(principal->windowHandle());
}

void Ventana::resizeEvent(QResizeEvent *)
{
    m_lienzo.Redimensionar(size());
}

void Ventana::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && e->buttons() == Qt::LeftButton)
        EmpezarArrastre(this, e->globalPosition().toPoint());
}

void Ventana::mouseMoveEvent(QMouseEvent *e)
{
    if (e->buttons() == Qt::LeftButton)
        Arrastrar(this, e->globalPosition().toPoint());
}

void PonerFabricaDeVentanas(FabricaDeVentanas fabrica)
{
    fabricaActual = fabrica;
}

Ventana *CargarVentana(const QString &nombre)
{
    if (Ventana *v = Ventana::Buscar(nombre))
        return v;
    Ventana *v = fabricaActual ? fabricaActual(nombre) : nullptr;
    if (v) {
        v->Cargar();
        OrdenarTabulacion(v);
    }
    return v;
}

void MostrarVentana(const QString &nombre)
{
    Ventana *v = Ventana::Buscar(nombre);
    if (!v)
        return;
    const QWidget *desde = QApplication::activeWindow();
    const bool teclado = desde && ModoTeclado(desde);
    v->show();
    v->raise();
    v->activateWindow();
    // Opened from the keyboard, it shows where its focus stands at once
    // (showing a window forgets how its focus was last moved).
    if (teclado)
        PonerModoTeclado(v);
}

void DescargarVentanas()
{
    while (!lista().isEmpty())
        delete lista().takeLast();
}
