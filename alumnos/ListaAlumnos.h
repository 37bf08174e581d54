#pragma once

#include "common/pantallas/CajaDeFila.h"

class ComboAutocompletar;
class QDate;

// Fills a student chooser: one entry per student, ordered by surname, shaped
// as nomcomp (surname, names, "   |   ", course code) and keyed by legajo.
// Shared by every screen that chooses a student by type-ahead. On a database
// failure the chooser ends empty, the user is told, and false comes back.
bool LlenarComboAlumnos(ComboAutocompletar* combo, bool soloActivos);
// The same with the school's current students on that day
// (CondicionAlumnoVigente).
bool LlenarComboAlumnosVigentes(ComboAutocompletar* combo, const QDate& dia);
// The rows a student chooser stands for: a student's whole nomcomp typed
// names him, whether its list shows him or not.
CajaDeFila::Filas filasAlumnos();
