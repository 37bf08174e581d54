#pragma once

#include "common/datos/Esquema.h"

// The exam-record students of the main database.
QList<Tabla> tablasCertificados();
// The exam-record print table of the print database.
QList<Tabla> tablasImpresionCertificados();
