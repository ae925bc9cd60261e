#pragma once

#include "LetraAjustada.h"

#include <QLabel>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

class RatonTwips;

// A label: a caption stored exactly as set (a carriage return stays one) and
// displayed as plain text with line breaks, never as markup. Transparent or on
// its own background, optionally sized to its text (the edge it is aligned to
// stays), with an optional single black border. Its caption takes the font
// of its group that fits (LetraAjustada): a label of fixed size has its box,
// less the captions lying over it; a label sized to its text has its line,
// from the edge it is aligned to as far as the edge of its container or the
// nearest control ahead; either keeps a gap from the captions beside it and
// a clear pixel from the lines of its window or frame. Unlike a plain QLabel
// it keeps the mouse: presses on a label never reach the window behind it.
class Etiqueta final : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE PonerCaption)

public:
    // Text in letra, on fondo unless that is invalid (no background).
    Etiqueta(QWidget *padre, const QString &nombre, const QRect &twips, const QColor &letra = QColor(0, 0, 0),
             const QColor &fondo = QColor());

    QString Caption() const { return m_caption; }
    void PonerCaption(const QString &caption);

    void PonerAjustarATexto(bool ajustar);
    bool AjustarATexto() const { return m_ajustar; }
    // A label is transparent or on its own background; a transparent label
    // keeps the colour it is given but shows no background.
    void PonerTransparente(bool transparente);
    void PonerFondo(const QColor &fondo);
    bool Transparente() const { return m_transparente; }
    void PonerLetra(const QColor &letra);
    void PonerBorde(bool borde);
    QColor Fondo() const { return m_fondo; }
    QColor Letra() const { return m_letra; }
    bool Borde() const { return m_borde; }

    // The captions of one role on a window share one font.
    void PonerGrupo(Grupo grupo);
    // The clear pixels it keeps from the caption ahead of it on its line
    // (two word spaces unless told otherwise), in twips.
    void PonerHueco(int twips);
    // The caption of a label-button: its text within the two frames and in
    // their middle, across and down.
    void PonerMarcos(const QWidget *marco, const QWidget *marco2);
    // Its text stands on the baseline of another label's.
    void PonerLineaBase(const Etiqueta *guia);

    // A label that may show any of several texts, each with the captions
    // lying over it showing theirs: its font fits them all, so that it
    // stays the same whichever it shows.
    struct Posible
    {
        QString texto;
        QList<std::pair<const Etiqueta *, QString>> encima;
    };
    void PonerTextosPosibles(std::function<QList<Posible>()> posibles);

    // Its mouse, in twips.
    RatonTwips *Raton() const { return m_raton; }

    // The caption names control for screen readers, now and after every
    // change of caption. A label so named tells of each change of its value.
    void PonerNombrado(QWidget *control);

signals:
    // A left-button release inside it (the Click of its mouse).
    void Click();

protected:
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    using Supuestos = QList<std::pair<const Etiqueta *, QString>>;

    RatonTwips *m_raton;
    void ajustarATexto();
    void ajustarLetra();
    void colocar();
    void recolocar();
    void avisarCubiertas();
    QList<Medida> medidas() const;
    QRect zonaTexto(const QRect &dentro) const;
    QRect cajaConTexto(const QString &texto) const;
    QRect sitioLibre(const Supuestos &supuestos = {}) const;
    QRect sitioATexto() const;
    QRect interiorMarcos() const;
    bool cajaQueSeVe() const;
    int arriba(const QRect &sitio) const;
    void colocarEn(const QRect &sitio);

    // The last text box measured: labels lying over each other ask for
    // each other's boxes again and again while a window is built.
    struct Zona
    {
        QRect dentro;
        int banderas = 0;
        QString texto;
        QFont letra;
        QRect caja;
    };
    mutable std::optional<Zona> m_zona;

    QString m_caption;
    QPointer<QWidget> m_nombrado;
    QColor m_fondo;
    QColor m_letra;
    bool m_ajustar = false;
    bool m_borde = false;
    bool m_transparente = true;
    int m_hueco;
    QPointer<const QWidget> m_marco;
    QPointer<const QWidget> m_marco2;
    QPointer<const Etiqueta> m_guia;
    std::function<QList<Posible>()> m_posibles;
    LetraAjustada m_letraAjustada;
};
