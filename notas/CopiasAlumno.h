#pragma once

#include "alumnos/CopiaAlumno.h"

class Database;

// Brings the copies the grade rows (califanual) and the report-card rows
// (DatosBoletin) carry of the student whose rows are kept under
// legajoAnterior in step with his file: every grade row and his first
// report-card row. A table this database has not made yet is left alone.
void ActualizarCopiasAlumno(Database& db, const CopiaAlumno& alumno);
