#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The one row of the print table imprparte in its two layouts: the daily
// report of a course and the general report of a sheet. Every write blanks
// all 106 columns first, so nothing of the other layout survives.
namespace ImprParte {

// The room each layout has; there is no column past Campo106.
constexpr int LugarAusentes = 40;
constexpr int LugarTardes = 41;
constexpr int LugarCursos = 20;
constexpr int Horas = 8;

struct Diario {
    QString materias[Horas];
    QString docentes[Horas];
    QString preceptor, fecha, curso, presentes, ausentes, total;
    QString tipo;                 // the attendance type chosen, which heads the other types' report
    QStringList ausentesNombres;  // cut to LugarAusentes by the writer
    QStringList tardesNombres;    // cut to LugarTardes by the writer
};

struct CursoParte {
    QString cod, descrip, alumnos, presentes, ausentes;
};

struct General {
    QList<CursoParte> cursos;  // cut to LugarCursos by the writer
    QString fecha, nombre, alumnos, presentes, ausentes;
};

void escribirDiario(Database& db, const Diario& d);
void escribirGeneral(Database& db, const General& g);

}
