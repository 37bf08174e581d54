#pragma once

#include <QDate>
#include <QTemporaryDir>

class Database;

// A realistic school for the benchmarks, the same on every run: two sections
// with thirty courses each and the sixteen subject slots of every course, and
// 3,000 students with Spanish names (accents, ñ, apostrophes, surnames shared
// by siblings and by strangers), their families and a few who left.
namespace EscuelaGenerada {

// A temporary folder whose new main database, with every table, is the
// program-wide BaseDatos for as long as this lives.
class BaseTemporal {
public:
    BaseTemporal();
    ~BaseTemporal();

private:
    QTemporaryDir dir_;
};

struct Medidas {
    int alumnos = 3000;
    int cursosPorSeccion = 30;
};

// Fills an open main database whose tables exist already.
void llenar(Database& db, const Medidas& medidas = {});

// The school llenar makes, as the program-wide BaseDatos: made on the first
// call, kept until the program ends.
void conAlumnos();

// Every course's grade rows of every subject for the given year, with empty
// grades, made as a caller making a whole year's does: in one transaction.
void llenarNotas(Database& db, int anio = 2026);

struct MedidasAsistencia {
    int dias = 180;                   // school days, weekends skipped
    QDate desde = QDate(2026, 3, 2);  // the first Monday of the year
};

// A full year of attendance for a school already filled: every active student
// has one entry on every school day (mostly class absences, some late
// arrivals, some of the extra type "Computación"), and every course its
// head-count of each day.
void llenarAsistencia(Database& db, const MedidasAsistencia& medidas = {});

}
