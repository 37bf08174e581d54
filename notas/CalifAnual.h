#pragma once

#include "alumnos/ConsultasAlumnos.h"

#include <QString>

class Database;

// The annual grade rows of a course and subject.
namespace CalifAnual {

// Adds a row with empty grades for every active student of the course who
// has none for the subject, with the student's copies, the active year and
// the course id. Returns the course code as stored, or a null text when no
// course has that code. When no row is missing nothing is written; else
// lookup and insert run in one write transaction, so two workstations opening
// the same subject cannot both add a student's row. A caller that makes the
// rows of many courses or subjects (a whole year's) wraps the calls in one
// Transaction of its own: each call is then a savepoint of it, and the year
// costs one commit instead of one per course.
QString CrearFilasAnuales(Database& db, const QString& codCurso, const QString& materia,
                          const QString& idMateria, int anioActivo);

// The filter and order of a course's grade rows: leavers included or not, and
// the chosen order. Ties keep the order the rows were made in.
QString filtroYOrden(bool incluyeEgresados, OrdenAlumnos orden);

}
