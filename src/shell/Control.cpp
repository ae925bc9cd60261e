#include "Control.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char tagPropiedad[] = "Tag";
constexpr char captionPropiedad[] = "Caption";
constexpr char indicePropiedad[] = "Index";
constexpr char celdaPropiedad[] = "CeldaElemento";
constexpr char textoNombrePropiedad[] = "TextoNombre";
constexpr char textoDescripcionPropiedad[] = "TextoDescripcion";
} // namespace

QString Tag(const QObject *control)
{
    return control->property(tagPropiedad).toString();
}

void PonerTag(QObject *control, const QString &tag)
{
    control->setProperty(tagPropiedad, tag);
    AnotarCambioDeControles();
}

namespace {
unsigned cambios = 0;
} // namespace

unsigned CambiosDeControles()
{
    return cambios;
}

void AnotarCambioDeControles()
{
    ++cambios;
}

void MarcarCeldaElemento(QObject *control)
{
    control->setProperty(celdaPropiedad, true);
}

bool EsCeldaElemento(const QObject *control)
{
    return control->property(celdaPropiedad).toBool();
}

void PonerTextoNombre(QObject *control, int numero)
{
    control->setProperty(textoNombrePropiedad, numero);
}

int TextoNombre(const QObject *control)
{
    return control->property(textoNombrePropiedad).toInt();
}

void PonerTextoDescripcion(QObject *control, int numero)
{
    control->setProperty(textoDescripcionPropiedad, numero);
}

int TextoDescripcion(const QObject *control)
{
    return control->property(textoDescripcionPropiedad).toInt();
}

bool TieneCaption(const QObject *control)
{
    return control->metaObject()->indexOfProperty(captionPropiedad) >= 0;
}

QString Caption(const QObject *control)
{
    return control->property(captionPropiedad).toString();
}

void PonerCaption(QObject *control, const QString &caption)
{
    if (TieneCaption(control))
        control->setProperty(captionPropiedad, caption);
}

int Indice(const QObject *control)
{
    const QVariant v = control->property(indicePropiedad);
    return v.isValid() ? v.toInt() : -1;
}

void PonerIndice(QObject *control, int indice)
{
    control->setProperty(indicePropiedad, indice);
}

QString TextoVisible(const QString &caption)
{
    QString t = caption;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString TextoVisibleBoton(const QString &caption)
{
    QString t = TextoVisible(caption);
    t.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return t;
}

void PonerColores(QWidget *w, const QColor &fondo, const QColor &letra)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::Button, fondo);
    PonerColorLetra(p, letra);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void PonerColorLetra(QWidget *w, const QColor &letra)
{
    QPalette p = w->palette();
    PonerColorLetra(p, letra);
    w->setPalette(p);
}

void PonerColorLetra(QPalette &p, const QColor &letra)
{
    p.setColor(QPalette::WindowText, letra);
    p.setColor(QPalette::ButtonText, letra);
    p.setColor(QPalette::Text, letra);
}

QColor ColorTextoResaltado()
{
    return QColor(255, 255, 255);
}

QColor ColorResaltado()
{
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
}
