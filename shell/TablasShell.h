#pragma once

#include "common/datos/Esquema.h"

// The institution record and the users, in the main database.
QList<Tabla> tablasShell();
// The one-row print tables every document may use.
QList<Tabla> tablasImpresionShell();
