#include "LetraAjustada.h"

#include "Fuentes.h"

#include <QSize>
#include <QString>
#include <QWidget>

bool LetraAjustada::FuenteCambiada(const QWidget *control)
{
    if (m_poniendo)
        return false;
    m_disenada = control->font();
    m_conocida = true;
    return true;
}

void LetraAjustada::Ajustar(QWidget *control, const QString &texto, const QSize &sitio, bool envolver)
{
    if (!m_conocida)
        FuenteCambiada(control);
    poner(control, sitio.width() > 0 ? LetraQueCabe(m_disenada, texto, sitio, envolver) : m_disenada);
}

void LetraAjustada::Restaurar(QWidget *control)
{
    if (m_conocida)
        poner(control, m_disenada);
}

void LetraAjustada::poner(QWidget *control, const QFont &letra)
{
    if (letra == control->font())
        return;
    m_poniendo = true;
    control->setFont(letra);
    m_poniendo = false;
}
