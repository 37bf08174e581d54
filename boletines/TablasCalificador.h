#pragma once

#include "common/datos/Esquema.h"

#include <QPair>
#include <QStringList>

// The grade book's print tables: Calificador, and per sheet set its position
// table (c20 … c52) and its report-row table (calif20 … calif52).
QList<Tabla> tablasCalificador();

namespace Calificador {

// Subject slots every student carries, on either side of a printed row.
constexpr int Materias = 16;
constexpr int ValoresPorMateria = 8;

// The eight columns of a left-hand student's slot k (from 0): name, three
// trimesters, average, December, March, definitive. Slots 1 to 14 keep their
// original places; 15 and 16 have columns of their own at the end, as have
// the right-hand student's 14 to 16.
QStringList columnasMateria(int k);

// What a student row carries into a position and onto the left of a printed
// row: columns 0 to 122 and the left-hand slots 15 and 16.
QStringList columnasAlumno();
// Each value a right-hand student shows: (column of the student row, column
// of the printed row).
QList<QPair<QString, QString>> columnasDerecha();
// Every column the imposition blanks in a position or a printed row.
QStringList columnasEnBlanco();

// The sheet set that holds n students (20, 28, 36, 44 or 52); 0 when none does.
int hoja(int n);
constexpr int HojaMayor = 52;
QString tablaPosiciones(int hoja);
QString tablaFilas(int hoja);
// The stored list place (orden44) of the position printed at place id of a
// set, both from 1.
int ordenDePosicion(int id);

}
