#pragma once

#include "common/datos/Esquema.h"

// The student file and the families its students share.
QList<Tabla> tablasAlumnos();
