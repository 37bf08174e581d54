#pragma once

#include "common/datos/Esquema.h"

// The annual grade table and the report-card data of the grade screen.
QList<Tabla> tablasNotas();
