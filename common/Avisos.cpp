/*
 * Holds the single notice object, a function-local static built on first use.
 */
#include "common/Avisos.h"

Avisos& Avisos::instancia()
{
    static Avisos avisos;
    return avisos;
}
