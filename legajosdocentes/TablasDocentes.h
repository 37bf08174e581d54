#pragma once

#include "common/datos/Esquema.h"

// The teacher file and the incentive roster copied from it, in the main database.
QList<Tabla> tablasDocentes();
// The print table the teacher file fills (shared with the exam permits).
QList<Tabla> tablasImpresionDocentes();
