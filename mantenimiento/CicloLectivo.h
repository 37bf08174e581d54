#pragma once

#include <QList>
#include <QString>

#include <functional>

class Database;

// The year roll-over's writes, apart from the screen that asks for them. Each
// step runs in one transaction: it lands whole or not at all.
namespace CicloLectivo {

// What a clearing did to one table.
struct Blanqueo {
    QString tabla;
    bool existe = true;  // an older database may lack the table
    int filas = 0;       // rows deleted, or rewritten for the trimester dates
};

// Every grade row, then every report-card row. Throws DbError.
QList<Blanqueo> blanquearNotas(Database& db);
// The trimester dates of every section, every attendance row, every head-count.
QList<Blanqueo> blanquearInasistencias(Database& db);
// Every sanction notice; the students' running totals stay.
QList<Blanqueo> blanquearSanciones(Database& db);

// The target code that takes students out of the school.
inline const QString Egresados = QStringLiteral("EGR");

// One pair of the promotion: the students of origen move to destino, which
// shows as descDestino.
struct Pasaje {
    QString origen;
    QString destino;
    QString descDestino;
};

// Why a pair cannot be applied as the data stands; an empty text when it can.
struct Rechazo {
    int par = -1;  // index of the pair refused
    QString motivo;
    bool hay() const { return par >= 0; }
};

// Looks a course up by its code, letter case ignored; false when none has it.
bool buscarCurso(Database& db, const QString& codigo, QString* descripcion);

// The first pair that moves the students an earlier pair has just moved into
// its source, or -1: that order makes them move twice.
int dobleMovimiento(const QList<Pasaje>& pares);

// Applies the pairs in order, each on the data the earlier ones left. All of
// them land or none: a pair whose source holds no active student or whose
// target is no course is refused, and nothing is written. Returns the
// students moved per pair. Throws DbError.
QList<int> pasar(Database& db, const QList<Pasaje>& pares, Rechazo& rechazo);

// Runs after each student rewritten and before the promotion commits; a
// function that throws DbError fails it there. Tests stop it at either point.
enum class Paso { AlumnoMovido, AntesDeConfirmar };
void fijarAlPaso(std::function<void(Paso)> alPaso);

}
