#pragma once

#include "common/datos/Esquema.h"

// The annual grade table of the grade screen.
QList<Tabla> tablasNotas();
