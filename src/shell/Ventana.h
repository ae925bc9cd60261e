#pragma once

#include "Forma.h"
#include "Lienzo.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

struct TarjetaElemento;

// A borderless top-level window of the program: a fixed size in twips, a
// persistent drawing surface (its frame and pictures stay when covered), a
// caption, and its place in the list of loaded windows, kept in loading
// order. A press with the left button alone on its background starts a drag,
// a move with the left button alone held drags it. Windows are loaded once,
// hidden, and never unloaded while the program runs.
class Ventana : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE PonerCaption)

public:
    Ventana(const QString &nombre, int anchoTwips, int altoTwips, bool enBarraDeTareas);
    ~Ventana() override;

    // The window's Load: builds what it shows at start. Called once,
    // by CargarVentana, right after construction.
    virtual void Cargar() {}
    // The nine labels of the element card, for the windows that have one.
    virtual const TarjetaElemento *Tarjeta() const { return nullptr; }
    // After a language load, rewrites the element names the window shows
    // outside its lists and its card.
    virtual void RenombrarElementos() {}

    QString Caption() const { return windowTitle(); }
    void PonerCaption(const QString &caption) { setWindowTitle(caption); }

    // The controls that blink: those whose name begins with "shp" and whose
    // Tag is "H", in the window's order of controls.
    QList<Forma *> MarcosQueParpadean();

    // What it keeps drawn (not a printing Superficie), on its background.
    Lienzo &Dibujo() { return m_lienzo; }
    QColor Fondo() const { return m_lienzo.Fondo(); }
    // Draws on the window's kept surface; the drawing may run later, when the
    // surface is first needed, or at each repaint of zona (where it paints,
    // the whole window when empty), so it keeps what it uses (capture by
    // value) and sets the pen and font it uses.
    void Dibujar(const std::function<void(QPainter &)> &dibujo, const QRegion &zona = QRegion());

    static const QList<Ventana *> &Cargadas();
    static Ventana *Buscar(const QString &nombre);
    static int Posicion(const Ventana *ventana); // in the list, -1 if not loaded

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    Lienzo m_lienzo;
    QList<QPointer<Forma>> m_marcos;
    bool m_marcosVigentes = false;
    unsigned m_marcosSegun = 0; // the count of control changes they were found at
};

// Creates a window by name, not loaded yet; nullptr for an unknown name.
using FabricaDeVentanas = Ventana *(*)(const QString &nombre);
void PonerFabricaDeVentanas(FabricaDeVentanas fabrica);

// The loaded window of that name, loading it (hidden) first if needed; a
// window loaded here has its Tab chain in reading order.
Ventana *CargarVentana(const QString &nombre);

// Shows the loaded window of that name, raises it above the others and gives
// it the keyboard focus.
void MostrarVentana(const QString &nombre);

// Unloads every window; for ending the program and for tests.
void DescargarVentanas();
