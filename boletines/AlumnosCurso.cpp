/*
 * Opens a recordset on the alumnos table, either one course's students with an optional
 * active-only filter and an order clause from Elecciones, or one student by legajo; course code
 * and legajo always go as bound parameters.
 */
#include "boletines/AlumnosCurso.h"

#include "common/datos/Recordset.h"

void AbrirAlumnosCurso(Recordset& alumnos, const QString& codCurso, OrdenAlumnos orden, bool soloActivos)
{
    alumnos.openQuery(QStringLiteral("select * from alumnos where curso = ?%1%2")
                          .arg(soloActivos ? QStringLiteral(" and activo <> 0") : QString(), Elecciones::ordenSql(orden)),
                      {codCurso});
}

void AbrirAlumnosCurso(Recordset& alumnos, const QString& codCurso, const QString& orden, bool soloActivos)
{
    AbrirAlumnosCurso(alumnos, codCurso, Elecciones::orden(orden), soloActivos);
}

void AbrirAlumnoLegajo(Recordset& alumnos, qint64 legajo)
{
    alumnos.openQuery(QStringLiteral("select * from alumnos where legajo = ?"), {legajo});
}
