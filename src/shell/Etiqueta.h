#pragma once

#include "LetraAjustada.h"

#include <QLabel>
#include <QPointer>

#include <optional>

class RatonTwips;

// A label: a caption stored exactly as set (a carriage return stays one) and
// displayed as plain text with line breaks, never as markup. Transparent or on
// its own background, optionally sized to its text (the edge it is aligned to
// stays), with an optional single black border. A label of fixed size whose
// text would be cut takes a narrower font; its room ends where captions lying
// over it on the same line begin. Unlike a plain QLabel it keeps the mouse:
// presses on a label never reach the window behind it.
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
    RatonTwips *m_raton;
    void ajustarATexto();
    void ajustarLetra();
    void avisarCubiertas();
    QRect zonaTexto(const QRect &dentro) const;
    QRect sitioLibre() const;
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
    LetraAjustada m_letraAjustada;
};
