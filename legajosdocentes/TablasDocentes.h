#pragma once

#include "common/datos/Esquema.h"

// The 33 columns of a teacher's row under that table name: docentes, the
// roster docentealiq and the settled incentives all start with them.
Tabla filaDocente(const QString& nombre);
// The teacher file, the incentive roster copied from it and the signature
// books, in the main database.
QList<Tabla> tablasDocentes();
// The print tables of the teacher file (shared with the exam permits) and of
// the weekly signature sheets.
QList<Tabla> tablasImpresionDocentes();
