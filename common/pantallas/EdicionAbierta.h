#pragma once

#include <QList>
#include <QString>

class QWidget;

// An edit a screen holds open, as the screen's one question speaks of it
// (Pantalla::dejarActuar): the screen's own (its form, panel or grid) and
// each of its panels that edit with their own save and cancel buttons
// (EdicionEnPanel). A screen holds as many as it has open at once (a book
// renamed while one of its lines is edited), each with its own area.
class EdicionAbierta {
public:
    virtual ~EdicionAbierta() = default;

    // The edit's name, as the question speaks of it ("la planilla"), while it
    // holds changes; empty when it holds none. It only reads: a cell editor
    // still open counts with what it holds and stays open (EditorCelda::
    // pendiente), to be put in its cell by the save the answer runs, or
    // dropped with the edit; after Cancel it is open as it was.
    virtual QString cambiosPendientes() = 0;
    // Where the edit is made, its own save and cancel included: an action
    // there goes on without asking about this edit. A button that opens or
    // replaces the edit ("Nuevo" pressed again, another row chosen) lies
    // outside it. No area at all: every action asks while it holds changes.
    virtual QList<QWidget*> areaDeEdicion() = 0;
    // Saves it as its save button does; false, the screen having said why,
    // when it still holds changes.
    virtual bool guardarPendientes() = 0;
    // Drops it, the page left whole as its cancel leaves it.
    virtual void descartarPendientes() = 0;

    // Whether an action on the control leaves the edit as it is: by
    // default, the control lies in the edit's area.
    virtual bool contiene(const QWidget* control);

protected:
    // The control is one of the widgets given, or lies inside one.
    static bool dentroDe(const QList<QWidget*>& widgets, const QWidget* control);
};
