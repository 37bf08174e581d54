#pragma once

#include "common/pantallas/CajaDeFila.h"

class ComboAutocompletar;

// Fills a teacher chooser: one entry per teacher, ordered by nombrescompletos
// (surname, names, " | Legajo: " and the file number) and keyed by legajo;
// a teacher who left is listed too. Throws DbError.
void LlenarComboDocentes(ComboAutocompletar* combo);
// The rows a teacher chooser stands for: a teacher's whole nombrescompletos
// typed names him.
CajaDeFila::Filas filasDocentes();
