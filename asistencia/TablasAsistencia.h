#pragma once

#include "common/datos/Esquema.h"

#include <QDate>

// The day's entries, the head-counts, the general sheets, the timetable and
// the extra attendance types.
QList<Tabla> tablasAsistencia();

namespace ClaveAsistencia {

// The key word of an entry: late arrivals share "Clase" with class absences,
// so a student is either absent from class or late on one date.
QString palabra(const QString& tipo);
// The duplicate guard of an entry: the student's file number, the key word and
// the date, the date always written the same way whatever the workstation.
QString unica(qint64 legajo, const QString& palabra, const QDate& fecha);

}
