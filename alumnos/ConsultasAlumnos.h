#pragma once

#include <QString>

class Database;
class QDate;
class Recordset;

// The order of a course's students.
enum class OrdenAlumnos { VaronMujer, MujerVaron, Alfabetico };

// " order by …" of a table with sexo, apellido and nombres; rows alike keep
// the order they were written in.
QString OrdenSqlAlumnos(OrdenAlumnos orden);

// The students of a course in the order given, only the active ones when
// soloActivos is set.
void AbrirAlumnosCurso(Recordset& alumnos, const QString& codCurso, OrdenAlumnos orden, bool soloActivos);
// Who is a current student on a day: an active one who had not left by
// then (a leaving date, if any, after it). The condition on alumnos, its one
// parameter the day; and why the student of the row rs is on is not one,
// "no es alumno/a activo/a" or "egresó el dd/mm/aaaa", empty when he is.
QString CondicionAlumnoVigente();
QString MotivoNoVigente(Recordset& alumno, const QDate& dia);
// The course's current students on that day, by name: those the day's
// attendance sheet offers to be marked absent or late.
void AbrirAlumnosDelDia(Recordset& alumnos, const QString& codCurso, const QDate& dia);
// The same students as a query to build on: their legajo, apellido and
// nombres. Bound: the course, the day.
QString AlumnosVigentesDelCurso();
// Of the students of course curso named apellido and nombres, current or
// not, as the database compares names: the legajo of the one at place lugar
// (1 for the lowest legajo), null past the last; and whether the course has
// none of that name. Both on the columns of another table's row, with
// nothing bound.
QString LegajoDelCursoPorNombre(const QString& curso, const QString& apellido, const QString& nombres,
                                const QString& lugar);
QString NadieDelCursoSeLlama(const QString& curso, const QString& apellido, const QString& nombres);
// The course's active students in the order they were written; with
// sinEgresados only those who have not left.
void AbrirAlumnosActivosPorAlta(Recordset& alumnos, const QString& codCurso, bool sinEgresados);
// The course's active students in the order they were written, with only
// what a promotion rewrites and the names it rebuilds nomcomp from: the
// promotion of a whole school reads no other column.
void AbrirAlumnosAPasar(Recordset& alumnos, const QString& codCurso);
// One student by legajo, whatever his course or active flag.
void AbrirAlumnoLegajo(Recordset& alumnos, qint64 legajo);
// How many active students the course has.
int AlumnosActivos(Database& db, const QString& codCurso);
