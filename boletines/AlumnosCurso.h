#pragma once

#include <QString>

class Recordset;

// The students of a course as the print choices ask for them: ordered by
// "Varón - Mujer", "Mujer - Varón" or (any other text) alphabetically, and
// only the active ones when soloActivos is set.
void AbrirAlumnosCurso(Recordset& alumnos, const QString& codCurso, const QString& orden, bool soloActivos);
// One student by legajo, whatever his course or active flag.
void AbrirAlumnoLegajo(Recordset& alumnos, qint64 legajo);
