/*
 * Joins the subsystems' table lists into the full list of each database.
 */
#include "common/Esquema.h"

QList<Tabla> Esquema::tablasPrincipal()
{
    return Tablas::shell() + Tablas::mantenimiento() + Tablas::institucion();
}

QList<Tabla> Esquema::tablasImpresion()
{
    return Tablas::impresionShell();
}
