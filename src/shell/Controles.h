#pragma once

#include "Control.h"
#include "LetraAjustada.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>

class QStyleOptionButton;

// The small stock controls of the windows, each with a Caption read and
// written like a label's (plain text, a carriage return breaks the line) and
// placed in twips: option buttons, check boxes and frames. An option button
// or a check box takes a click anywhere in its box, not only on its circle,
// square or text. A check box's tick is black on its white square, whatever
// the colour of its caption. A caption that would not fit beside the
// control's mark or inside the frame's top line takes a narrower font. A frame
// keeps the mouse, so a press on it never drags the window, and its lines run
// clear of what it holds. Option buttons and check boxes take the focus from
// Tab and Shift+Tab, not from a click.

// What the three share: the caption, shown as plain text, and the font it
// takes to fit the room the control gives it.
template <class Base> class ConCaption : public Base
{
public:
    // Named and placed in twips on its parent.
    ConCaption(QWidget *padre, const QString &nombre, const QRect &twips);
    QString Caption() const { return m_caption; }
    void PonerCaption(const QString &caption);
    // The captions of one role on a window share one font.
    void PonerGrupo(Grupo grupo);

protected:
    // The room the caption has, and how the control shows its text.
    virtual QSize SitioDeCaption() const = 0;
    virtual void MostrarCaption(const QString &visible) = 0;

    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void ajustarLetra();

    QString m_caption;
    bool m_conCaption = false;
    LetraAjustada m_letra{this,
                          [this] {
                              return QList<Medida>{{TextoVisible(m_caption), SitioDeCaption(), false}};
                          },
                          [this] { this->update(); }};
};

// What option buttons and check boxes share: the caption beside the mark in
// the room the style gives it (contenido), a click anywhere in the box, and
// while the keyboard has moved the focus to it a dotted rectangle in the
// caption's colour around the caption (the style's own focus mark hardly
// shows on black).
template <class Base, QStyle::SubElement contenido> class BotonConCaption : public ConCaption<Base>
{
public:
    BotonConCaption(QWidget *padre, const QString &nombre, const QRect &twips);

protected:
    QSize SitioDeCaption() const override;
    void MostrarCaption(const QString &visible) override { this->setText(visible); }
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
    void paintEvent(QPaintEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    // What the control changes in the style's picture of it.
    virtual void AjustarDibujo(QStyleOptionButton &) const {}
};

// An option acts when it is chosen: when it becomes selected, by a click, an
// arrow key in its frame or a screen reader's Toggle, and when a click or
// Space lands on it while it is selected already. Each choice acts once. Tab
// stops once in a frame of options, at the one selected.
class Opcion final : public BotonConCaption<QRadioButton, QStyle::SE_RadioButtonContents>
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE PonerCaption)

public:
    Opcion(QWidget *padre, const QString &nombre, const QRect &twips);

signals:
    void Elegida();

protected:
    void nextCheckState() override;

private:
    bool m_cambiada = false; // the click that runs has selected it
};

class Casilla final : public BotonConCaption<QCheckBox, QStyle::SE_CheckBoxContents>
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE PonerCaption)

public:
    using BotonConCaption::BotonConCaption;

protected:
    void AjustarDibujo(QStyleOptionButton &o) const override;
};

class Marco final : public ConCaption<QGroupBox>
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE PonerCaption)

public:
    Marco(QWidget *padre, const QString &nombre, const QRect &twips);
    // Where the caption is written: across the top line, 120 twips in from
    // either side.
    QRect ZonaCaption() const;
    // Where the captions it holds may be inked: a clear pixel inside its lines.
    QRect Interior() const;

protected:
    QSize SitioDeCaption() const override { return ZonaCaption().size(); }
    void MostrarCaption(const QString &visible) override { setTitle(visible); }
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
};
