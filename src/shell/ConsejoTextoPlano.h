#pragma once

class QWidget;

// Makes a control show its tooltip as the text stands: a tooltip taken from
// a language file brings no markup, picture or link with it. The tooltip
// itself (toolTip()) keeps the text unchanged, so readers can compare it.
// Calling it again on the same control changes nothing.
void ConsejoComoTextoPlano(QWidget *control);

// Shows the control's tooltip at once, as plain text, under the control: the
// tooltip of what the keyboard moved to, as the mouse resting on it shows it.
void MostrarConsejo(QWidget *control);
