#pragma once

#include "common/datos/Esquema.h"

// The student file, the families its students share and their sanctions.
QList<Tabla> tablasAlumnos();
