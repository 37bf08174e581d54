#pragma once

#include <QString>

class Database;
struct MateriaRenombrada;
class Recordset;
enum class OrdenAlumnos;

// All grade rows (califanual) of one student, whatever their course or year.
void AbrirNotasAlumno(Recordset& notas, qint64 legajo);
// The student's grade rows of one course and year, in the order they were made.
void AbrirNotasCursoAnio(Recordset& notas, qint64 legajo, const QString& codCurso, const QString& anio);
// The students (alumnos) without a grade row in the course, whatever their
// own course or active flag.
void AbrirAlumnosSinNotasCurso(Recordset& alumnos, const QString& codCurso);
// Every grade row of the students who have not left.
void AbrirNotasSinEgreso(Recordset& notas);
// The grade rows of one subject in one course (by its description) of the
// students who have not left, in the order given.
void AbrirNotasMateria(Recordset& notas, const QString& descCurso, const QString& idMateria, OrdenAlumnos orden);
// The course's grade rows without a definitive grade (nota10 exactly empty),
// in the exam sheet's order.
void AbrirNotasSinDefinitiva(Recordset& notas, qint64 idCurso);
// The subject's new name in its grade rows, when this database has them yet.
void RenombrarMateriaEnNotas(Database& db, const MateriaRenombrada& materia);
