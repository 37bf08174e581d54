#pragma once

#include "common/datos/Esquema.h"

// The absence types and the teacher absences, in the main database.
QList<Tabla> tablasIncentivos();
// The listing lines the absence report prints.
QList<Tabla> tablasImpresionIncentivos();
