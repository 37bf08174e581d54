#include "common/pantallas/PersonaElegida.h"

#include "common/datos/Recordset.h"

PersonaElegida PersonaElegida::deFila(Recordset& rs)
{
    return {rs.field(QStringLiteral("legajo")).toLong(),
            rs.field(QStringLiteral("apellido")).toText() + QLatin1Char(' ')
                + rs.field(QStringLiteral("nombres")).toText()};
}
