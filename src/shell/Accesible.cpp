#include "Accesible.h"

#include "Control.h"
#include "Pulsador.h"
#include "catalogue/TablaPeriodica.h"
#include "catalogue/modIdentificador.h"
#include "language/Catalogo.h"
#include "pages/ColoresCeldas.h"
#include "pages/Superficie.h"
#include "pages/modImprimir.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

constexpr char seleccionadaPropiedad[] = "Seleccionada";

QString texto(int numero)
{
    return Textos[static_cast<std::size_t>(numero)];
}

// "caption: value", or the value alone when nothing names it.
QString conRotulo(const QString &rotulo, const QString &valor)
{
    return rotulo.isEmpty() ? valor : texto(TextoAccesible::RotuloYValor).arg(rotulo, valor);
}

int numeroDeCelda(const QObject *celda)
{
    return Tag(celda).toInt();
}

QString nombreDeCelda(const QLabel *celda)
{
    const int n = numeroDeCelda(celda);
    const QString nombre = n >= 1 && n <= UltimoElemento ? NombresElementos[static_cast<std::size_t>(n)] : QString();
    return texto(TextoAccesible::Celda).arg(nombre, celda->text(), QString::number(n));
}

// State and kind, as the print window's sheet names them.
QString descripcionDeCelda(const QObject *celda)
{
    const int n = numeroDeCelda(celda);
    const EntradaCatalogo *entrada = BuscarEntrada(n);
    const Celda *lugar = BuscarCelda(n);
    if (!entrada || !lugar)
        return QString();
    const int estado = TextoDeEstado(ValorDeColor(ColorClase(entrada->clase)));
    const int tipo = TextoDeTipo(ValorDeRgb(DeTipo(lugar->tipo).ventana));
    QString d = texto(TextoAccesible::DescripcionCelda).arg(texto(estado), texto(tipo));
    if (Seleccionada(celda))
        d += QStringLiteral(", ") + texto(TextoAccesible::Seleccionada);
    return d;
}

// Labels, label-buttons, picture buttons, element cells and windows.
class AccesibleControl final : public QAccessibleWidget
{
public:
    explicit AccesibleControl(QWidget *control)
        : QAccessibleWidget(control)
    {}

    QAccessible::Role role() const override
    {
        if (const Pulsador *p = Pulsador::De(widget())) {
            switch (p->papel()) {
            case Pulsador::Papel::Enlace:
                return QAccessible::Link;
            case Pulsador::Papel::Celda:
                return QAccessible::Cell;
            case Pulsador::Papel::Boton:
                break;
            }
            return QAccessible::Button;
        }
        if (widget()->isWindow())
            return QAccessible::Window;
        if (qobject_cast<const QLabel *>(widget()))
            return QAccessible::StaticText;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *etiqueta = qobject_cast<const QLabel *>(widget());
        const bool celda = EsCeldaElemento(widget());
        if (t == QAccessible::Name && etiqueta && celda)
            return nombreDeCelda(etiqueta);
        if (t == QAccessible::Description && celda)
            return descripcionDeCelda(widget());
        if (t != QAccessible::Name || !etiqueta)
            return QAccessibleWidget::text(t);
        // A label named by a caption reads both; a button reads its own name
        // when it has one.
        const QString visible = TextoDeUnaLinea(etiqueta->text());
        if (Pulsador::De(widget()))
            return widget()->accessibleName().isEmpty() ? visible : widget()->accessibleName();
        return conRotulo(widget()->accessibleName(), visible);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (EsCeldaElemento(widget())) {
            s.selectable = true;
            s.selected = Seleccionada(widget());
        }
        return s;
    }

    QStringList actionNames() const override
    {
        if (Pulsador::De(widget()))
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString &accion) override
    {
        Pulsador *p = Pulsador::De(widget());
        if (p && accion == pressAction())
            p->Pulsar();
        else
            QAccessibleWidget::doAction(accion);
    }

    QStringList keyBindingsForAction(const QString &accion) const override
    {
        if (Pulsador::De(widget()) && accion == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(accion);
    }
};

// An element list or the graph's property list: its caption and its choice
// on one line (the toolkit would name it by its choice alone), its list of
// items as its child, and the action that opens it.
class AccesibleLista final : public QAccessibleWidget
{
public:
    explicit AccesibleLista(QWidget *lista)
        : QAccessibleWidget(lista, QAccessible::ComboBox)
    {}

    QComboBox *lista() const { return static_cast<QComboBox *>(widget()); }

    int childCount() const override { return lista()->lineEdit() ? 2 : 1; }

    QAccessibleInterface *child(int i) const override
    {
        if (i == 0)
            return QAccessible::queryAccessibleInterface(lista()->view());
        if (i == 1 && lista()->lineEdit())
            return QAccessible::queryAccessibleInterface(lista()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *hijo) const override
    {
        if (!hijo)
            return -1;
        if (hijo->object() == lista()->view())
            return 0;
        if (lista()->lineEdit() && hijo->object() == lista()->lineEdit())
            return 1;
        return -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return eleccion();
        if (t == QAccessible::Name)
            return conRotulo(widget()->accessibleName(), eleccion());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = lista()->view()->isVisible();
        s.editable = lista()->isEditable();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString &accion) override
    {
        if (accion != showMenuAction() && accion != pressAction())
            return;
        if (lista()->view()->isVisible())
            lista()->hidePopup();
        else
            lista()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QString eleccion() const { return lista()->isEditable() ? lista()->lineEdit()->text() : lista()->currentText(); }
};

QAccessibleInterface *fabrica(const QString &clase, QObject *objeto)
{
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w)
        return nullptr;
    if (clase == QLatin1String("QComboBox"))
        return new AccesibleLista(w);
    if (clase == QLatin1String("Etiqueta") || Pulsador::De(w) || (w->isWindow() && w->inherits("Ventana")))
        return new AccesibleControl(w);
    return nullptr;
}

} // namespace

void InstalarAccesibilidad()
{
    static bool instalada = false;
    if (instalada)
        return;
    instalada = true;
    QAccessible::installFactory(fabrica);
}

QString TextoDeUnaLinea(const QString &texto)
{
    static const QRegularExpression saltos(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    QString t = texto;
    t.replace(saltos, QStringLiteral(" "));
    return t.trimmed();
}

void PonerSeleccionada(QWidget *celda, bool seleccionada)
{
    if (Seleccionada(celda) == seleccionada)
        return;
    celda->setProperty(seleccionadaPropiedad, seleccionada);
    if (!QAccessible::isActive())
        return;
    QAccessible::State cambio;
    cambio.selected = true;
    QAccessibleStateChangeEvent evento(celda, cambio);
    QAccessible::updateAccessibility(&evento);
}

bool Seleccionada(const QObject *celda)
{
    return celda->property(seleccionadaPropiedad).toBool();
}

void AnunciarCambio(QWidget *control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent nombre(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nombre);
    const QAccessibleInterface *interfaz = QAccessible::queryAccessibleInterface(control);
    QAccessibleValueChangeEvent valor(control, interfaz ? interfaz->text(QAccessible::Name) : QString());
    QAccessible::updateAccessibility(&valor);
}
