#pragma once

#include <QString>
#include <QStringList>

class Database;

// The subjects a document prints for a course: its subject slots marked for
// that document ("Bolet" for report cards and summaries, "Calif" for the grade
// book), in ordenmat order. A grade row belongs to the slot of its subject's
// rank among them, not to its ordenmat.
struct MateriasImpresas {
    QStringList idMateria;
    QStringList abrevBoletin;
    // The course heading, from the first marked slot.
    QString anio;
    QString identif;
    QString nombreSeccion;
    QString modalidad;

    static MateriasImpresas leer(Database& db, const QString& codCurso, const QString& marca);

    int cantidad() const { return int(idMateria.size()); }
    // The rank (from 0) of the first marked subject with that id; -1 when the
    // subject is not printed.
    int ranura(const QString& codMateria) const { return int(idMateria.indexOf(codMateria)); }
};

// What the report cards and the grade summary say of a course without
// report-card subjects.
QString SinMateriasDeBoletin();
