#pragma once

#include <QString>
#include <QVariant>

class Database;

// What the grade rows (califanual) and the report-card rows (DatosBoletin)
// carry of a student's file.
struct CopiaAlumno {
    qint64 legajo = 0;
    QString apellido;
    QString nombres;
    QString curso;
    QVariant descripCurso;
    bool activo = false;
    QVariant sexo;
    QVariant egreso;
};

// Brings the copies of the student whose rows are kept under legajoAnterior
// (a save may have changed his legajo) in step with his file: every grade
// row and his first report-card row. A table this database has not made yet
// is left alone.
void ActualizarCopiasAlumno(Database& db, qint64 legajoAnterior, const CopiaAlumno& alumno);
