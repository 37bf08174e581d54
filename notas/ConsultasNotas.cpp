/*
 * Opens recordsets over the annual grade rows (califanual) and the students, each with one
 * parameterized query, and renames a subject inside the grade rows.
 */
#include "notas/ConsultasNotas.h"

#include "alumnos/ConsultasAlumnos.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"
#include "institucion/MateriaRenombrada.h"

void AbrirNotasAlumno(Recordset& notas, qint64 legajo)
{
    notas.openQuery(QStringLiteral("select * from califanual where legajo = ?"), {legajo});
}

void AbrirNotasCursoAnio(Recordset& notas, qint64 legajo, const QString& codCurso, const QString& anio)
{
    // Ordering by rowid returns the rows in the order they were inserted.
    notas.openQuery(QStringLiteral("select * from califanual where legajo = ? and curso = ? and AnioActivo = ? "
                                   "order by rowid"),
                    {legajo, codCurso, anio});
}

void AbrirAlumnosSinNotasCurso(Recordset& alumnos, const QString& codCurso)
{
    // The not-exists test keeps every student with no row in that course, whatever his own course.
    alumnos.openQuery(QStringLiteral("select legajo, apellido, nombres from alumnos where not exists "
                                     "(select 1 from califanual where califanual.legajo = alumnos.legajo "
                                     "and califanual.curso = ?)"),
                      {codCurso});
}

void AbrirNotasSinEgreso(Recordset& notas)
{
    notas.openQuery(QStringLiteral("select * from califanual where cfechaegreso is null"));
}

void AbrirNotasMateria(Recordset& notas, const QString& descCurso, const QString& idMateria, OrdenAlumnos orden)
{
    // The order text is appended after the filter, so it comes last in the query.
    notas.openQuery(QStringLiteral("select * from califanual where DescCurso = ? and codmateria = ? "
                                   "and cfechaegreso is null")
                        + OrdenSqlAlumnos(orden),
                    {descCurso, idMateria});
}

void AbrirNotasSinDefinitiva(Recordset& notas, qint64 idCurso)
{
    // collate binary makes the test against '' exact whatever collation the column declares, so a
    // nota10 of blanks is not taken as empty. A NULL nota10 never equals '', so it is left out
    // too.
    notas.openQuery(QStringLiteral("select * from califanual where IdCur = ? and nota10 = '' collate binary "
                                   "order by apellido, nombres, sexo desc"),
                    {idCurso});
}

void RenombrarMateriaEnNotas(Database& db, const MateriaRenombrada& materia)
{
    // On a database without califanual nothing is written and no error is raised.
    if (db.hasTable(QStringLiteral("califanual")))
        db.exec(QStringLiteral("UPDATE califanual SET asignatura = ? WHERE codmateria = ?"),
                {materia.nombre, materia.idMateria});
}
