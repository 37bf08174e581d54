#pragma once

#include "common/datos/Fila.h"
#include "notas/EleccionImpresion.h"

#include <QList>
#include <QString>

class Database;
class QAbstractButton;
struct MateriasImpresas;

// The grade book of a course: its cover, and its inner sheets built as one
// row per student and then laid two to a printed row on a sheet set.
namespace ImpresionCalificador {

// The cover's values in the one row of reptit; throws DbError when the row is
// missing.
void llenarCaratula(Database& impresion, const QString& curso, const QString& cursoEscolar,
                    const QString& nombreSeccion);

// One student row of Calificador: every column by name.
using FilaAlumno = Valores;
// The students of the course as the print choices list them, each with the
// course heading, his running number and the grades of every grade-book
// subject in its slot. Reads the main database.
QList<FilaAlumno> alumnos(const QString& codCurso, const MateriasImpresas& materias, const QString& cursoEscolar,
                          OrdenAlumnos orden, bool soloActivos);
// Calificador emptied and refilled one row per student, in list order.
void escribirAlumnos(Database& impresion, const QList<FilaAlumno>& filas);
// Lays the n student rows of Calificador onto the positions of the set that
// holds them and replaces them by that set's printed rows, leaving out the
// rows with no student on either side. The set's stored rows are written
// first when they are missing. Throws DbError.
void imponer(Database& impresion, int n);

// The print button's grade-book branch: the whole course, its cover or its
// inner sheets as the chosen part says, with the refusals' messages.
FocoImpresion imprimir(const EleccionImpresion& eleccion, QAbstractButton* boton);

}
