#include "Controles.h"

#include "Control.h"
#include "Pulsador.h"
#include "pages/Twips.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>
#include <utility>

namespace {

QRect enPixeles(const QRect &twips)
{
    return Twips::Rect(twips.x(), twips.y(), twips.width(), twips.height());
}

// The room a button's caption has beside its mark.
QSize sitioDeTexto(const QAbstractButton *b, QStyle::SubElement contenido)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    return b->style()->subElementRect(contenido, &o, b).size();
}

} // namespace

template <class Base>
ConCaption<Base>::ConCaption(QWidget *padre, const QString &nombre, const QRect &twips)
    : Base(padre)
{
    this->setObjectName(nombre);
    this->setGeometry(enPixeles(twips));
    // Its design font is the one it inherits now, kept as its own: a frame's
    // fitted caption font must not pass to what the frame holds.
    QFont letra = this->font();
    letra.setResolveMask(QFont::AllPropertiesResolved);
    this->setFont(letra);
}

template <class Base, QStyle::SubElement contenido>
BotonConCaption<Base, contenido>::BotonConCaption(QWidget *padre, const QString &nombre, const QRect &twips)
    : ConCaption<Base>(padre, nombre, twips)
{
    this->setFocusPolicy(Qt::TabFocus);
}

template <class Base, QStyle::SubElement contenido> QSize BotonConCaption<Base, contenido>::SitioDeCaption() const
{
    return sitioDeTexto(this, contenido);
}

template <class Base> void ConCaption<Base>::PonerCaption(const QString &caption)
{
    m_caption = caption;
    m_conCaption = true;
    MostrarCaption(TextoVisibleBoton(caption));
    ajustarLetra();
}

template <class Base> void ConCaption<Base>::PonerGrupo(Grupo grupo)
{
    m_letra.PonerGrupo(grupo);
    ajustarLetra();
}

template <class Base> void ConCaption<Base>::ajustarLetra()
{
    // Until its caption is first set, it is still being built.
    if (m_conCaption)
        m_letra.Ajustar();
}

template <class Base> void ConCaption<Base>::changeEvent(QEvent *e)
{
    Base::changeEvent(e);
    if (e->type() == QEvent::FontChange && m_letra.FuenteCambiada())
        ajustarLetra();
}

template <class Base> void ConCaption<Base>::resizeEvent(QResizeEvent *e)
{
    Base::resizeEvent(e);
    ajustarLetra();
}

Opcion::Opcion(QWidget *padre, const QString &nombre, const QRect &twips)
    : BotonConCaption(padre, nombre, twips)
{
    // Tab enters a frame of options at the one selected, from either side:
    // an option added beside a selected one is no stop.
    const QList<Opcion *> hermanas = padre->findChildren<Opcion *>(QString(), Qt::FindDirectChildrenOnly);
    if (std::any_of(hermanas.begin(), hermanas.end(), [](const Opcion *o) { return o->isChecked(); }))
        setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool seleccionada) {
        if (!seleccionada)
            return;
        for (Opcion *o : parentWidget()->findChildren<Opcion *>(QString(), Qt::FindDirectChildrenOnly))
            o->setFocusPolicy(o == this ? Qt::TabFocus : Qt::NoFocus);
        emit Elegida();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!std::exchange(m_cambiada, false))
            emit Elegida();
    });
}

// A click selects the option, which acts on toggling, unless it is selected
// already: only then is its state left as it is, and the click signal that
// follows acts instead.
void Opcion::nextCheckState()
{
    const bool antes = this->isChecked();
    BotonConCaption::nextCheckState();
    m_cambiada = this->isChecked() != antes;
}

template <class Base, QStyle::SubElement contenido> void BotonConCaption<Base, contenido>::paintEvent(QPaintEvent *)
{
    constexpr bool opcion = contenido == QStyle::SE_RadioButtonContents;
    QStylePainter p(this);
    QStyleOptionButton o;
    this->initStyleOption(&o);
    AjustarDibujo(o);
    const bool marca = this->hasFocus() && ModoTeclado(this);
    o.state &= ~QStyle::State_HasFocus;
    p.drawControl(opcion ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, o);
    if (!marca)
        return;
    const QRect zona = this->style()->subElementRect(
        opcion ? QStyle::SE_RadioButtonFocusRect : QStyle::SE_CheckBoxFocusRect, &o, this);
    p.setPen(QPen(this->palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(zona.adjusted(0, 0, -1, -1));
}

template <class Base, QStyle::SubElement contenido> void BotonConCaption<Base, contenido>::focusInEvent(QFocusEvent *e)
{
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        PonerModoTeclado(this->window());
    ConCaption<Base>::focusInEvent(e);
}

template class ConCaption<QRadioButton>;
template class ConCaption<QCheckBox>;
template class ConCaption<QGroupBox>;
template class BotonConCaption<QRadioButton, QStyle::SE_RadioButtonContents>;
template class BotonConCaption<QCheckBox, QStyle::SE_CheckBoxContents>;

void Casilla::AjustarDibujo(QStyleOptionButton &o) const
{
    // The style draws the tick in the text colour, which is the caption's.
    o.palette.setColor(QPalette::Text, QColor(0, 0, 0));
}

Marco::Marco(QWidget *padre, const QString &nombre, const QRect &twips)
    : ConCaption(padre, nombre, twips)
{
    setFlat(false);
}

QRect Marco::ZonaCaption() const
{
    const int margen = Twips::APixeles(120);
    return {margen, 0, std::max(0, width() - 2 * margen), fontMetrics().height()};
}

QRect Marco::Interior() const
{
    // The etched lines are two pixels wide; the top one runs through the
    // middle of the caption.
    return rect().adjusted(3, fontMetrics().height() / 2 + 3, -3, -3);
}

// An etched line whose top runs through the middle of the caption, which
// interrupts it; the contents, from 240 twips down, stay clear of it.
void Marco::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int arriba = fontMetrics().height() / 2;
    qDrawShadeRect(&p, 0, arriba, width(), height() - arriba, palette(), true, 1, 0);
    if (title().isEmpty())
        return;
    const int banderas = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    const QRect texto = fontMetrics().boundingRect(ZonaCaption(), banderas, title());
    p.fillRect(texto.adjusted(-2, 0, 2, 0), palette().window());
    style()->drawItemText(&p, ZonaCaption(), banderas, palette(), isEnabled(), title(), QPalette::WindowText);
}

void Marco::mousePressEvent(QMouseEvent *e)
{
    e->accept();
}

void Marco::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
}
