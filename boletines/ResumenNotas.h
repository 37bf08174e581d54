#pragma once

#include <QString>

class Database;
struct MateriasImpresas;

// The grade summary of one course: impboletin emptied and one row per listed
// student with the identity, the course heading and every grade of the year
// in its report-card subject slot. The period chooses only the template.
namespace ResumenNotas {

// The report key of a period text; empty for any other text.
QString clave(const QString& periodo);

// Runs inside the print's transaction on the print database; reads the
// students and grades of the main database.
void llenar(Database& impresion, const QString& codCurso, const MateriasImpresas& materias, const QString& orden,
            bool soloActivos);

}
