#pragma once

#include <QList>

class QApplication;
class QKeyEvent;
class QObject;
class QWidget;

// Where the keyboard goes in every window of the program, the toolkit's own
// included (message boxes, file dialogs, the report window).
namespace Foco {

// Installed once on the application: Enter (Return or the keypad's, without
// modifiers) on a push or picture button that has the focus presses it, as
// Space does, once however long it is held; the boxes that answer Enter
// themselves (a lookup, a multi-line text, a grid cell, the date box) are no
// buttons and keep it. A window that shows draws the control with its
// focus, as after a Tab. Tab passes over a list or grid while it has no
// rows, where nothing would show the focus. Returns the rules, a child of
// the application.
QObject* instalar(QApplication& app);

bool esEnter(const QKeyEvent* evento);
// A key that only changes the next one, pressed alone: it does nothing itself.
bool esModificador(int tecla);
// A push or picture button, which Enter presses; a box to tick takes Space
// alone.
bool esBotonDePulsar(const QWidget* w);

// Shown, enabled and reached by Tab.
bool alcanzable(const QWidget* w);

// Tab goes through the controls in this order.
void enOrden(const QList<QWidget*>& controles);

// The focus in the form these controls make up, so what is typed next goes
// there: where it is when the screen put it on one of them already, else on
// the first, in the window's Tab order, that is shown, enabled and takes
// what is typed (a box, a list to pick from, a date); false, the focus left
// where it was, when none does.
bool enElFormulario(const QList<QWidget*>& controles);

// Where the focus goes once an edit ends, drawn as after a Tab, so the next
// keys are seen to land where they make sense, never on a closing button:
// after a save, on the list that holds the row (one with rows), else on the
// form's first box; after a cancel, on the button that opened the edit,
// else on that list. When none of them can take it, on the next control Tab
// reaches from the last of them.
void trasGuardar(QWidget* lista, const QList<QWidget*>& formulario);
void trasCancelar(QWidget* abridor, QWidget* lista);

}
