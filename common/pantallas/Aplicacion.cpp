/*
 * Dispatches every event inside a Mensajes::Accion; a DbError escaping a handler is shown, emitted
 * through ultimoRecurso, and the event reported as not handled.
 */
#include "common/pantallas/Aplicacion.h"

#include "common/datos/DbError.h"
#include "common/pantallas/MsgBox.h"

Aplicacion::Aplicacion(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento)
{
    const Mensajes::Accion accion;
    try {
        return QApplication::notify(receptor, evento);
    } catch (const DbError& e) {
        MostrarErrorBase(e);
        emit ultimoRecurso(e.text());
        return false;
    }
}
