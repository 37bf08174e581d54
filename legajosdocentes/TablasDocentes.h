#pragma once

#include "common/datos/Esquema.h"

// The teacher file, the incentive roster copied from it and the signature
// books, in the main database.
QList<Tabla> tablasDocentes();
// The print tables of the teacher file (shared with the exam permits) and of
// the weekly signature sheets.
QList<Tabla> tablasImpresionDocentes();
