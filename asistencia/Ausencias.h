#pragma once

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
// written, when legajo names none of the day's students of the course, those
// its head-count counts (another PC may have changed him since the list was
// read).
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

// The day's head-count row of the course, with its general sheet: totalAlumnos
// students of the day (AlumnosDelDia), the class absences whatever type is on
// screen.
void GrabarParteGeneral(Database& db, const Dia& dia, int totalAlumnos);

// For the stop tests: runs after an entry is written, before its head-count.
void fijarTrasEntrada(std::function<void()> paso);

}
