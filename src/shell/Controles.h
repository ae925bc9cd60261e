#pragma once

#include "LetraAjustada.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

// The small stock controls of the windows, each with a Caption read and
// written like a label's (plain text, a carriage return breaks the line) and
// placed in twips: option buttons, check boxes and frames. An option button
// or a check box takes a click anywhere in its box, not only on its circle,
// square or text. A check box's tick is black on its white square, whatever
// the colour of its caption. A caption that would not fit beside the
// control's mark or inside the frame's top line takes a narrower font. A frame
// keeps the mouse, so a press on it never drags the window, and its lines run
// clear of what it holds.

class Opcion final : public QRadioButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE PonerCaption)

public:
    Opcion(QWidget *padre, const QString &nombre, const QRect &twips);
    QString Caption() const { return m_caption; }
    void PonerCaption(const QString &caption);

protected:
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void ajustarLetra();

    QString m_caption;
    LetraAjustada m_letra;
};

class Casilla final : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE PonerCaption)

public:
    Casilla(QWidget *padre, const QString &nombre, const QRect &twips);
    QString Caption() const { return m_caption; }
    void PonerCaption(const QString &caption);

protected:
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void ajustarLetra();

    QString m_caption;
    LetraAjustada m_letra;
};

class Marco final : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE PonerCaption)

public:
    Marco(QWidget *padre, const QString &nombre, const QRect &twips);
    QString Caption() const { return m_caption; }
    void PonerCaption(const QString &caption);
    // Where the caption is written: across the top line, 120 twips in from
    // either side.
    QRect ZonaCaption() const;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void ajustarLetra();

    QString m_caption;
    LetraAjustada m_letra;
};
