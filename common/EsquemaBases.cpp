#include "common/Esquema.h"

QList<Tabla> Esquema::tablasPrincipal()
{
    return Tablas::shell() + Tablas::mantenimiento();
}

QList<Tabla> Esquema::tablasImpresion()
{
    return Tablas::impresionShell();
}
