#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

// The small stock controls of the windows, each with a Caption read and
// written like a label's (plain text, a carriage return breaks the line) and
// placed in twips: option buttons, check boxes and frames. An option button
// or a check box takes a click anywhere in its box, not only on its circle,
// square or text. A check box's tick is black on its white square, whatever
// the colour of its caption. A frame keeps the mouse, so a press on it never
// drags the window.

class Opcion final : public QRadioButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE PonerCaption)

public:
    Opcion(QWidget *padre, const QString &nombre, const QRect &twips);
    QString Caption() const { return m_caption; }
    void PonerCaption(const QString &caption);

protected:
    bool hitButton(const QPoint &pos) const override;

private:
    QString m_caption;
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
    void paintEvent(QPaintEvent *e) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QString m_caption;
};

class Marco final : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE PonerCaption)

public:
    Marco(QWidget *padre, const QString &nombre, const QRect &twips);
    QString Caption() const { return m_caption; }
    void PonerCaption(const QString &caption);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    QString m_caption;
};
