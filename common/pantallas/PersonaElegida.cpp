/*
 * Builds the chosen person from the row rs stands on: its file number as a number and its full
 * name as nombreCompleto writes it.
 */
#include "common/pantallas/PersonaElegida.h"

#include "common/NombreCompleto.h"
#include "common/datos/Recordset.h"

PersonaElegida PersonaElegida::deFila(Recordset& rs)
{
    return {rs.field(QStringLiteral("legajo")).toLong(), nombreCompleto(rs)};
}
