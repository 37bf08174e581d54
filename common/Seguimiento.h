#pragma once

#include <QList>

class Database;

// A change made by a lower folder that a higher folder follows up in rows it
// keeps. The lower folder declares what changed as a type; the higher one
// registers its follow-up from its Registro.cpp with a static
// Seguimiento<Cambio>; the change runs them all inside its own transaction, so
// a refusal anywhere leaves nothing written.
template <typename Cambio>
class Seguimiento {
public:
    using Accion = void (*)(Database& db, const Cambio& cambio);

    explicit Seguimiento(Accion accion) { acciones().append(accion); }

    static void seguir(Database& db, const Cambio& cambio)
    {
        for (Accion accion : acciones())
            accion(db, cambio);
    }

private:
    static QList<Accion>& acciones()
    {
        static QList<Accion> registradas;
        return registradas;
    }
};
