#pragma once

#include <QString>
#include <QVariantList>

class Database;
class Recordset;
struct MateriasImpresas;

// One student's row of impboletin, built in memory and added in one
// statement: the report cards and the grade summaries write it alike.
class FilaBoletin {
public:
    // The identity from the student's alumnos row, the course heading from
    // the printed subjects and the active year.
    FilaBoletin(Recordset& alumno, const MateriasImpresas& materias, int anioActivo);

    qint64 legajo() const { return legajo_; }
    void poner(const QString& columna, const QVariant& valor);
    // The grade row's nine values in the slot of its subject; a subject the
    // document does not print is passed over. A later row of the same
    // subject writes the slot again.
    void ponerNotas(Recordset& nota);
    // Throws DbError.
    void agregar(Database& impresion) const;

private:
    const MateriasImpresas& materias_;
    QVariantList valores_;
    qint64 legajo_ = 0;
};
