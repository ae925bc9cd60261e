#include "LetraAjustada.h"

#include "pages/Fuentes.h"

#include <QSize>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace {

// The text of a caption that does not fit, kept on its control.
constexpr char propiedadNoCabe[] = "zendrix-no-cabe";

} // namespace

bool LetraAjustada::FuenteCambiada(const QWidget *control)
{
    if (m_poniendo)
        return false;
    m_disenada = control->font();
    m_conocida = true;
    m_medida = false;
    return true;
}

void LetraAjustada::Ajustar(QWidget *control, const QString &texto, const QSize &sitio, bool envolver)
{
    if (!m_conocida)
        FuenteCambiada(control);
    if (sitio.width() <= 0) {
        poner(control, m_disenada);
        control->setProperty(propiedadNoCabe, QVariant());
        return;
    }
    if (!m_medida || texto != m_texto || sitio != m_sitio || envolver != m_envolver) {
        m_ajustada = LetraQueCabe(m_disenada, texto, sitio, envolver);
        m_texto = texto;
        m_sitio = sitio;
        m_envolver = envolver;
        m_medida = true;
    }
    poner(control, m_ajustada);
    control->setProperty(propiedadNoCabe, TextoCabe(m_ajustada, texto, sitio, envolver) ? QVariant() : texto);
}

void LetraAjustada::Restaurar(QWidget *control)
{
    if (m_conocida)
        poner(control, m_disenada);
    control->setProperty(propiedadNoCabe, QVariant());
}

void LetraAjustada::poner(QWidget *control, const QFont &letra)
{
    if (letra == control->font())
        return;
    m_poniendo = true;
    control->setFont(letra);
    m_poniendo = false;
}

QList<RotuloQueNoCabe> RotulosQueNoCaben(const QWidget *ventana)
{
    QList<RotuloQueNoCabe> rotulos;
    for (const QWidget *control : ventana->findChildren<QWidget *>())
        if (const QVariant texto = control->property(propiedadNoCabe); texto.isValid())
            rotulos.append({control, texto.toString()});
    return rotulos;
}
