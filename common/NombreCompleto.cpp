/*
 * Joins surname and given names with one space; the Recordset overload reads both by column name.
 */
#include "common/NombreCompleto.h"

#include "common/datos/Recordset.h"

QString nombreCompleto(const QString& apellido, const QString& nombres)
{
    return apellido + QLatin1Char(' ') + nombres;
}

QString nombreCompleto(Recordset& rs)
{
    return nombreCompleto(rs.field(QStringLiteral("apellido")).toText(), rs.field(QStringLiteral("nombres")).toText());
}
