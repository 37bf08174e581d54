#pragma once

#include "common/datos/Esquema.h"

// The absence types, the teacher absences and the settled incentives, in the
// main database.
QList<Tabla> tablasIncentivos();
// The listing lines the absence report prints and the incentive receipts.
QList<Tabla> tablasImpresionIncentivos();
