#pragma once

#include <QString>
#include <QStringList>

class Database;
class Recordset;

// How a course's students are listed: boys first, girls first or by name.
enum class OrdenAlumnos { VaronMujer, MujerVaron, Alfabetico };

// The order as the order boxes show it, and back: any text but the two mixed
// orders lists by name.
QString textoOrden(OrdenAlumnos orden);
OrdenAlumnos ordenElegido(const QString& texto);
// The box's entries, the alphabetical one last.
QStringList textosOrden();

// " order by …" for any table carrying the student's sexo, apellido and
// nombres: ties keep the order the rows were written in.
QString ordenPor(OrdenAlumnos orden);

// The students of a course in the order given, only the active ones when
// soloActivos is set.
void AbrirAlumnosCurso(Recordset& alumnos, const QString& codCurso, OrdenAlumnos orden, bool soloActivos);
// The course's active students who have not left, by name.
void AbrirAlumnosPresentes(Recordset& alumnos, const QString& codCurso);
// One student by legajo, whatever his course or active flag.
void AbrirAlumnoLegajo(Recordset& alumnos, qint64 legajo);
// The students whose lookup text (nomcomp) is exactly that.
void AbrirAlumnoNomcomp(Recordset& alumnos, const QString& nomcomp);
// How many active students the course has.
int AlumnosActivos(Database& db, const QString& codCurso);
