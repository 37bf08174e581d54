#pragma once

#include <QString>
#include <QVariant>

// What other folders' rows carry of a student's file, as his save left it;
// a save runs Seguimiento<CopiaAlumno> with it, inside its transaction.
struct CopiaAlumno {
    qint64 legajoAnterior = 0;  // the legajo the copies are kept under (a save may change it)
    qint64 legajo = 0;
    QString apellido;
    QString nombres;
    QString curso;
    QVariant descripCurso;
    bool activo = false;
    QVariant sexo;
    QVariant egreso;
};

// The courses whose roll of current students a change of the students' file
// may have altered: the course a student had and the one he has now (none
// before for a student added, none after for one removed). The change runs
// Seguimiento<CursosAlterados> with it, inside its transaction.
struct CursosAlterados {
    QString antes;
    QString despues;
};
