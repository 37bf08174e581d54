#pragma once

#include "common/datos/Esquema.h"

// The institution's sections and authorities.
QList<Tabla> tablasInstitucion();
