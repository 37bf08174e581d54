#pragma once

class QAbstractButton;
class QApplication;
class QObject;
class QWidget;

// The one guard of an edit in progress. While a screen holds edits not saved
// (Pantalla::cambiosPendientes), every action of the user on a control of
// that screen outside the edit's own area (Pantalla::areaDeEdicion) waits
// for the screen's question first: a button's click or its keys, a toolbar's
// key, a tab or page changed, a box's choice, a list's row. Yes saves and
// then acts, No drops the edits and then acts, Cancel leaves the action
// undone with the text and the focus where they were. A closing button
// (its caption, tip or the caption under it reads "Cerrar") is left to the
// screen's own closing question (Pantalla::reject).
namespace Guardia {

// Installed once on the application, after the keyboard's rules (Foco), so
// it hears a key before they turn it into a press.
QObject* instalar(QApplication& app);

// A button whose action leaves the edit as it is, a print of what the
// screen shows: it acts without the question.
void dejarLibre(QAbstractButton* boton);
// Whether the control acts without the question: marked free, or closing.
bool libre(const QWidget* control);

}
