#pragma once

#include "alumnos/CopiaAlumno.h"

#include <QDate>
#include <QString>

#include <functional>

class Database;

// The attendance entries of one date and course (a student absent or late, an
// absence turned into a late arrival, an entry removed) and the course's
// head-count of the day. Each change is written with its head-count in one
// transaction: a stop or another PC's lock leaves neither. All throw DbError;
// an entry the day already holds under its key is a duplicate key.
namespace Ausencias {

struct Dia {
    QDate fecha;
    QString codCurso;
};

// The student absent with that type ("Clase" or an extra type) or, with
// "Tarde", late; nomcomp is the text he was chosen by. False, with nothing
// written, when legajo names none of the course's current students of the day
// (another PC may have changed him since the list was read).
bool agregar(Database& db, const Dia& dia, qint64 legajo, const QString& nomcomp, const QString& tipo);
// The entry keeps its id, date and student; as a late arrival it falls under
// the class key, so a student already late or absent from class that day is
// refused. False when the entry was no longer there.
bool pasarATarde(Database& db, const Dia& dia, qint64 id);
// False when the entry was no longer there.
bool eliminar(Database& db, const Dia& dia, qint64 id);
// Whether the entry is still there: another workstation may have removed it
// since the list was read.
bool sigue(Database& db, qint64 id);
// What the user is told of an entry that was no longer there.
QString yaNoFigura();

// The day's head-count of a course under one type of absence ("Clase" for
// class, or an extra type). Its group is the day's roll: the course's current
// students that day (CondicionAlumnoVigente) whom no entry of the day places
// in another course, and every student the course's entries of the day name,
// since a student absent or late then was on that roll even if he has since
// been made inactive, left or moved. An entry without a legajo (older data)
// names by name a student of its own course, current or not, each such entry
// of a name another student of it; only one whose name nobody of its course
// carries can be of a student moved since.
// ausentes are the type's entries, as listed; presentes the students of the
// group with none of them, so presentes = total - ausentes and is never
// negative.
struct Cuenta {
    int total = 0;
    int ausentes = 0;
    int presentes = 0;
};
Cuenta contar(Database& db, const Dia& dia, const QString& tipo);

// The day's head-count row of the course, with its general sheet: the class
// absences whatever type is on screen, counted and written in one write
// transaction.
void GrabarParteGeneral(Database& db, const Dia& dia);
// Today's head-count rows of the courses a change of the students' file may
// have altered, counted again where they exist, inside the change's own
// transaction, so a student moved during the day is counted once. No row is
// added, and the row of a course gone since is left as it is.
void recontarHoy(Database& db, const CursosAlterados& cursos);

// For the stop tests: runs after an entry is written, before its head-count.
void fijarTrasEntrada(std::function<void()> paso);

}
