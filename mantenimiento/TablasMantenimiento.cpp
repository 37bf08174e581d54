/*
 * Describes the HoraAlarm table, keyed on id: the time, message and user as text, and two yes/no
 * flags, activo and general.
 */
#include "mantenimiento/TablasMantenimiento.h"

QList<Tabla> tablasMantenimiento()
{
    Tabla horaAlarm{QStringLiteral("HoraAlarm"),
                    {{QStringLiteral("id"), Tipo::Largo},
                     {QStringLiteral("hora"), Tipo::Texto},
                     {QStringLiteral("mensaje"), Tipo::Texto},
                     {QStringLiteral("usuario"), Tipo::Texto},
                     {QStringLiteral("activo"), Tipo::SiNo},
                     {QStringLiteral("general"), Tipo::SiNo}},
                    {{QStringLiteral("id")}}};
    // This module's only table.
    return {horaAlarm};
}
