/*
 * Builds the SQL text for the queries on the alumnos table and opens the recordsets of a course's
 * students. One condition decides who is a current student on a day, and MotivoNoVigente gives the
 * reason a loaded row fails it. The name lookups return SQL fragments that other queries embed
 * with column references in place of values. Every opening query binds the course code, or the
 * legajo, as its first parameter.
 */
#include "alumnos/ConsultasAlumnos.h"

#include "common/datos/Recordset.h"

#include <QDate>

QString CondicionAlumnoVigente()
{
    // Its only placeholder is the day. A leaving date equal to the day already counts as gone.
    return QStringLiteral("activo <> 0 and (fegreso is null or fegreso > ?)");
}

QString MotivoNoVigente(Recordset& alumno, const QDate& dia)
{
    // The active flag is checked first, so a student who is inactive and has also left reports
    // only the inactivity.
    if (!alumno.field(QStringLiteral("activo")).toBool())
        return QStringLiteral("no es alumno/a activo/a");
    const QDate egreso = alumno.field(QStringLiteral("fegreso")).toDate();
    // A null leaving date reads as an invalid QDate, which keeps the student current. This matches
    // "fegreso is null" in the SQL condition.
    if (egreso.isValid() && egreso <= dia)
        return QStringLiteral("egresó el %1").arg(egreso.toString(QStringLiteral("dd/MM/yyyy")));
    return QString();
}

QString OrdenSqlAlumnos(OrdenAlumnos orden)
{
    switch (orden) {
    case OrdenAlumnos::VaronMujer:
        // The rowid at the end breaks ties between equal names, so the same students always list
        // in the same order.
        return QStringLiteral(" order by sexo desc, apellido, nombres, rowid");
    case OrdenAlumnos::MujerVaron:
        return QStringLiteral(" order by sexo, apellido, nombres, rowid");
    case OrdenAlumnos::Alfabetico:
        break;
    }
    // Alfabetico, and any value the switch does not list, fall through to here.
    return QStringLiteral(" order by apellido, nombres, rowid");
}

void AbrirAlumnosCurso(Recordset& alumnos, const QString& codCurso, OrdenAlumnos orden, bool soloActivos)
{
    // Both pieces are inserted in one arg call. An empty first piece simply vanishes, which leaves
    // "curso = ? order by …".
    alumnos.openQuery(QStringLiteral("select * from alumnos where curso = ?%1%2")
                          .arg(soloActivos ? QStringLiteral(" and activo <> 0") : QString(), OrdenSqlAlumnos(orden)),
                      {codCurso});
}

void AbrirAlumnosDelDia(Recordset& alumnos, const QString& codCurso, const QDate& dia)
{
    // The course placeholder comes before the one in the condition, so the bound values go course
    // first, then day.
    alumnos.openQuery(QStringLiteral("select * from alumnos where curso = ? and ") + CondicionAlumnoVigente()
                          + OrdenSqlAlumnos(OrdenAlumnos::Alfabetico),
                      {codCurso, dia});
}

QString AlumnosVigentesDelCurso()
{
    return QStringLiteral("select legajo, apellido, nombres from alumnos where curso = ? and ")
           + CondicionAlumnoVigente();
}

namespace {

// The course's students of that name.
QString delCursoPorNombre(const QString& alumno, const QString& curso, const QString& apellido,
                          const QString& nombres)
{
    // The alias names the table and prefixes every column. The other arguments are SQL text,
    // either a column of an outer row or a placeholder, and are pasted in as they are.
    return QStringLiteral("from alumnos %1 where %1.curso = %2 and %1.apellido = %3 and %1.nombres = %4")
        .arg(alumno, curso, apellido, nombres);
}

}

QString LegajoDelCursoPorNombre(const QString& curso, const QString& apellido, const QString& nombres,
                                const QString& lugar)
{
    // A correlated subquery keeps the v whose count of same-named students with a lower legajo
    // equals lugar minus one. With legajos 12, 30 and 45 sharing a name, lugar 2 keeps 30, which
    // has one lower legajo. Lugar 4 matches no row, so the scalar subquery is null.
    return QStringLiteral("(select v.legajo ") + delCursoPorNombre(QStringLiteral("v"), curso, apellido, nombres)
           + QStringLiteral(" and (select count(*) ")
           + delCursoPorNombre(QStringLiteral("w"), QStringLiteral("v.curso"), QStringLiteral("v.apellido"),
                               QStringLiteral("v.nombres"))
           + QStringLiteral(" and w.legajo < v.legajo) = (") + lugar + QStringLiteral(") - 1)");
}

QString NadieDelCursoSeLlama(const QString& curso, const QString& apellido, const QString& nombres)
{
    return QStringLiteral("not exists (select 1 ") + delCursoPorNombre(QStringLiteral("v"), curso, apellido, nombres)
           + QLatin1Char(')');
}

void AbrirAlumnosActivosPorAlta(Recordset& alumnos, const QString& codCurso, bool sinEgresados)
{
    alumnos.openQuery(QStringLiteral("select * from alumnos where curso = ?%1 and activo <> 0 order by rowid")
                          .arg(sinEgresados ? QStringLiteral(" and fegreso is null") : QString()),
                      {codCurso});
}

void AbrirAlumnosAPasar(Recordset& alumnos, const QString& codCurso)
{
    alumnos.openQuery(QStringLiteral("select apellido, nombres, curso, DescripCurso, nomcomp, fegreso, activo "
                                     "from alumnos where curso = ? and activo <> 0 order by rowid"),
                      {codCurso});
}

void AbrirAlumnoLegajo(Recordset& alumnos, qint64 legajo)
{
    alumnos.openQuery(QStringLiteral("select * from alumnos where legajo = ?"), {legajo});
}

int AlumnosActivos(Database& db, const QString& codCurso)
{
    Recordset rs(db);
    // count(*) without group by always yields one row, so an unknown course reads 0.
    rs.openQuery(QStringLiteral("select count(*) from alumnos where curso = ? and activo <> 0"), {codCurso});
    return rs.field(0).toInt();
}
