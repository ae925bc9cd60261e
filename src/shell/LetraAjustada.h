#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

class QWidget;

// Keeps a control's design font (the one set on it or inherited) apart from
// the font it draws its caption in, which is the design font when the
// caption fits its room and a narrower or smaller one when it does not.
class LetraAjustada
{
public:
    // From the control's FontChange: true when a font was set from outside,
    // which is the new design font, false when it is the fitted one.
    bool FuenteCambiada(const QWidget *control);
    // A room without width (a control not placed yet) keeps the design font.
    void Ajustar(QWidget *control, const QString &texto, const QSize &sitio, bool envolver);
    // Back to the design font, for a control that grows with its text.
    void Restaurar(QWidget *control);

private:
    void poner(QWidget *control, const QFont &letra);

    QFont m_disenada;
    bool m_conocida = false;
    bool m_poniendo = false;
    // The last fitting, kept so that the same text in the same room is not
    // measured again.
    QString m_texto;
    QSize m_sitio;
    bool m_envolver = false;
    bool m_medida = false;
    QFont m_ajustada;
};

// A caption that runs out of its room even in the font it was given, and
// the text that does.
struct RotuloQueNoCabe
{
    const QWidget *control;
    QString texto;
};
QList<RotuloQueNoCabe> RotulosQueNoCaben(const QWidget *ventana);
