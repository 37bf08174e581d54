#pragma once

#include "boletines/EleccionImpresion.h"

#include <QString>

class Recordset;

// The students of a course in the chosen order, only the active ones when
// soloActivos is set.
void AbrirAlumnosCurso(Recordset& alumnos, const QString& codCurso, OrdenAlumnos orden, bool soloActivos);
// The same, the order given by the text a list shows.
void AbrirAlumnosCurso(Recordset& alumnos, const QString& codCurso, const QString& orden, bool soloActivos);
// One student by legajo, whatever his course or active flag.
void AbrirAlumnoLegajo(Recordset& alumnos, qint64 legajo);
