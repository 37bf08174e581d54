#pragma once

#include "common/datos/Esquema.h"

// The bell schedule.
QList<Tabla> tablasMantenimiento();
