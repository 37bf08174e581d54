/*
 * Holds the one factory a Registro stores, with the last registration winning, and builds the
 * ringing window through it inside Pantallas::construirAvisando.
 */
#include "common/Timbre.h"

#include "common/pantallas/Pantalla.h"

namespace Timbre {
namespace {

Fabrica& fabrica()
{
    static Fabrica f = nullptr;
    return f;
}

}

Registro::Registro(Fabrica f)
{
    fabrica() = f;
}

Pantalla* crear(int fila)
{
    Pantalla* pantalla = nullptr;
    if (fabrica())
        Pantallas::construirAvisando([&] { pantalla = fabrica()(fila); });
    return pantalla;
}

}
