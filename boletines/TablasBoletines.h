#pragma once

#include "common/datos/Esquema.h"

// The print tables of the report cards and the grade summaries.
QList<Tabla> tablasBoletines();

namespace ImpBoletin {

// First column of subject slot k (0 for the first printed subject); nine
// values per slot: name, three trimesters, abbreviation, average, December,
// March, definitive.
int inicioMateria(int k);
// Where the definitive grade of slot k goes: the sixteenth slot's would fall
// on the first trimester's absences, so it has a column of its own at the end.
int columnaDefinitiva(int k);

}
