#pragma once

#include "common/pantallas/CajaDeFila.h"

#include <QStringList>

class QComboBox;

// A combo box whose list is a fixed set of texts (kinds, types, modalities)
// that the program stores or looks up by text: a typed text stands for the
// entry it names as CajaDeFila compares, and is kept as that entry's own
// text, never as typed.
namespace CajaDeLista {

// The box's list replaced by the given texts; its text stays as it is, for
// the next reading to judge. A blank entry is never named.
void ofrecer(QComboBox* caja, const QStringList& entradas);
// The same, for a choice that changes the list: a text that names one of
// the new entries stays, as that entry's own text; any other is cleared.
void cambiarLista(QComboBox* caja, const QStringList& entradas);

// What the box names when an action reads it: the entry's own text, which
// the box then shows. A blank box passes with an empty text when its list
// is empty (nothing to choose); otherwise siVacia is its message. A text
// that names no entry is refused naming the box by its caption.
CajaDeFila::Lectura leer(QComboBox* caja, const QString& leyenda, const QString& siVacia);
// The same for a box that may stay blank (a course with no modality yet):
// a blank box passes with an empty text, whatever its list offers.
CajaDeFila::Lectura leerOpcional(QComboBox* caja, const QString& leyenda);

// A box whose choice acts at once (the kind of a listing, which changes the
// screen): a text typed into it is read as leer reads it when the user
// confirms it, by Enter or by leaving the box for another control of its
// window. One that names an entry other than the one in effect is that entry
// picked, told by the box's activated as a pick from the list is, so the
// guard asks first; one that names the entry in effect shows its own text;
// a blank one, or one that names none, is refused naming the box, which
// shows again the entry in effect, the focus back in it. A text that is an
// entry's own exactly is left to the box, which picks it itself.
void leerAlConfirmar(QComboBox* caja, const QString& leyenda, const QString& siVacia);
// What an action that uses such a box does first: a text typed and not yet
// confirmed (the focus still in the box, the action reached by its key or by
// a button that takes no focus) is read as leaving the box reads it. False
// when the box does not name the entry in effect after that: the text
// refused, or the guard's Cancel keeping the former entry.
bool confirmar(QComboBox* caja);

}
