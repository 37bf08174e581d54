/*
 * Each function wraps one query on the cursos table or its subject slot table asignamat, opening
 * the caller's Recordset with every value bound as a parameter. Slots are picked by course code,
 * course id or description. Most of the slot queries keep only rows whose asignacion is not empty,
 * and order them by ordenmat (slot place) or by rowid. ModificarRanura is the one write, and goes
 * through Fila::modificarDonde.
 */
#include "institucion/ConsultasCursos.h"

#include "common/datos/Database.h"
#include "common/datos/Recordset.h"

void AbrirCursos(Recordset& cursos)
{
    cursos.openQuery(QStringLiteral("select * from cursos order by rowid"));
}

void AbrirCursoId(Recordset& curso, const QVariant& id)
{
    curso.openQuery(QStringLiteral("select * from cursos where id = ?"), {id});
}

void AbrirCursoCodigo(Recordset& curso, const QString& codCurso)
{
    curso.openQuery(QStringLiteral("select * from cursos where cod = ?"), {codCurso});
}

void AbrirMateriasCurso(Recordset& ranuras, const QString& codCurso)
{
    // A slot whose asignacion is NULL also fails the <> '' test, so it is left out just like an
    // empty one.
    ranuras.openQuery(QStringLiteral("select * from asignamat where cod = ? and asignacion <> '' order by ordenmat"),
                      {codCurso});
}

void AbrirMateriasCursoId(Recordset& ranuras, qint64 idCurso)
{
    ranuras.openQuery(
        QStringLiteral("select * from asignamat where IdCurso = ? and asignacion <> '' order by ordenmat"), {idCurso});
}

void AbrirMateriasCursoPorAlta(Recordset& ranuras, const QString& codCurso)
{
    // Ordered by rowid rather than ordenmat, so the rows come in the order they were inserted,
    // whatever places they hold.
    ranuras.openQuery(QStringLiteral("select * from asignamat where cod = ? and asignacion <> '' order by rowid"),
                      {codCurso});
}

void AbrirRanurasCursoId(Recordset& ranuras, qint64 idCurso)
{
    // Unlike the queries above, no asignacion filter is applied, so empty slots come too; the
    // rowid is carried as the column clave so each row keeps its key.
    ranuras.openQuery(QStringLiteral("select rowid as clave, * from asignamat where IdCurso = ? order by ordenmat"),
                      {idCurso});
}

int ModificarRanura(Database& db, qint64 idCurso, const QVariant& ordenmat, const Valores& columnas)
{
    // The slot is matched by course id and place together; the returned count is what
    // modificarDonde reports, so 0 means no slot had that place.
    return Fila::modificarDonde(db, QStringLiteral("asignamat"), columnas,
                                QStringLiteral("IdCurso = ? and ordenmat = ?"), {idCurso, ordenmat});
}

void AbrirRanura(Recordset& ranura, qint64 idCurso, const QVariant& ordenmat)
{
    ranura.openQuery(QStringLiteral("select * from asignamat where IdCurso = ? and ordenmat = ?"), {idCurso, ordenmat});
}

void AbrirMateriasCursoDescrip(Recordset& ranuras, const QString& descripCurso)
{
    ranuras.openQuery(QStringLiteral("select * from asignamat where descrip = ? and asignacion <> '' order by rowid"),
                      {descripCurso});
}

void AbrirRanurasMateriaDescrip(Recordset& ranuras, const QString& descripCurso, const QString& asignacion)
{
    ranuras.openQuery(QStringLiteral("select * from asignamat where descrip = ? and asignacion = ? order by rowid"),
                      {descripCurso, asignacion});
}

void AbrirRanurasMarcadas(Recordset& ranuras, const QString& codCurso, const QString& marca)
{
    // A column name cannot be a bound parameter, so the marca column is written into the text
    // through Database::quoted; only the course code is bound.
    ranuras.openQuery(QStringLiteral("select * from asignamat where cod = ? and %1 <> 0 order by ordenmat, rowid")
                          .arg(Database::quoted(marca)),
                      {codCurso});
}

void AbrirRanurasMateriaCatalogo(Recordset& ranuras, const QString& codCurso, const QString& idMateria)
{
    // No order by, so the rows come in whatever order the database returns them.
    ranuras.openQuery(QStringLiteral("select * from asignamat where idmateria = ? and cod = ?"), {idMateria, codCurso});
}
