#pragma once

#include "common/datos/Fila.h"

#include <QString>
#include <QVariant>

class Database;
class Recordset;

// Every course with all its columns, in the order they were made.
void AbrirCursos(Recordset& cursos);
// The course with that id, the item data of the course lists; no row when no
// course has it any more.
void AbrirCursoId(Recordset& curso, const QVariant& id);
// The course with that code; no row when no course has it.
void AbrirCursoCodigo(Recordset& curso, const QString& codCurso);

// The course's subject slots (asignamat) that hold a subject, in slot order.
void AbrirMateriasCurso(Recordset& ranuras, const QString& codCurso);
void AbrirMateriasCursoId(Recordset& ranuras, qint64 idCurso);
// The same slots in the order they were written.
void AbrirMateriasCursoPorAlta(Recordset& ranuras, const QString& codCurso);
// All sixteen slots of the course, in slot order, each with its rowid as clave.
void AbrirRanurasCursoId(Recordset& ranuras, qint64 idCurso);
// One slot of the course, by its place.
void AbrirRanura(Recordset& ranura, qint64 idCurso, const QVariant& ordenmat);
// Writes those columns of one slot of the course; how many rows it changed.
int ModificarRanura(Database& db, qint64 idCurso, const QVariant& ordenmat, const Valores& columnas);
// By the course's description, which the exam sheets go by: the slots in the
// order they were written.
void AbrirMateriasCursoDescrip(Recordset& ranuras, const QString& descripCurso);
void AbrirRanurasMateriaDescrip(Recordset& ranuras, const QString& descripCurso, const QString& asignacion);
// The course's slots marked for a document (the column "Bolet", "Calif" or
// "Certific"), in slot order.
void AbrirRanurasMarcadas(Recordset& ranuras, const QString& codCurso, const QString& marca);
// The course's slots that hold the catalogue subject with that id.
void AbrirRanurasMateriaCatalogo(Recordset& ranuras, const QString& codCurso, const QString& idMateria);
