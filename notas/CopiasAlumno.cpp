/*
 * Brings a student's copied details into his grade rows and into his first report-card row. Rows
 * are found by the student's old legajo, and the new legajo is written among the fields. A
 * renumbered student's rows therefore follow him. Each table is touched only when the database has
 * it.
 */
#include "notas/CopiasAlumno.h"

#include "common/NombreCompleto.h"
#include "common/datos/Database.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"

void ActualizarCopiasAlumno(Database& db, const CopiaAlumno& alumno)
{
    // The key the rows are stored under now; once this function has run, alumno.legajo takes its
    // place.
    const qint64 legajoAnterior = alumno.legajoAnterior;
    // Composed once, then written to nomcompl and ApellidoYNombre, so both tables carry the same
    // text.
    const QString completo = nombreCompleto(alumno.apellido, alumno.nombres);
    if (db.hasTable(QStringLiteral("califanual"))) {
        // Updates every grade row of the old legajo, across all courses and years.
        Fila::modificarPor(db, QStringLiteral("califanual"), QStringLiteral("legajo"), legajoAnterior,
                           {{QStringLiteral("legajo"), alumno.legajo},
                            {QStringLiteral("apellido"), alumno.apellido},
                            {QStringLiteral("nombres"), alumno.nombres},
                            {QStringLiteral("nomcompl"), completo},
                            {QStringLiteral("curso"), alumno.curso},
                            {QStringLiteral("DescCurso"), alumno.descripCurso},
                            {QStringLiteral("activo"), alumno.activo},
                            {QStringLiteral("sexo"), alumno.sexo},
                            {QStringLiteral("cfechaegreso"), alumno.egreso}});
    }
    if (db.hasTable(QStringLiteral("DatosBoletin"))) {
        Recordset primera(db);
        // Only the lowest rowid is taken: limit 1 picks the earliest report-card row even when the
        // student has several.
        primera.openQuery(QStringLiteral("select rowid from DatosBoletin where Legajo = ? order by rowid limit 1"),
                          {legajoAnterior});
        // A student with no report-card row leaves DatosBoletin untouched.
        if (!primera.eof())
            Fila::modificarPor(db, QStringLiteral("DatosBoletin"), QStringLiteral("rowid"), primera.field(0).toLong(),
                               {{QStringLiteral("Legajo"), alumno.legajo},
                                {QStringLiteral("ApellidoYNombre"), completo},
                                {QStringLiteral("Curso"), alumno.curso},
                                {QStringLiteral("Activo"), alumno.activo},
                                {QStringLiteral("Sexo"), alumno.sexo},
                                {QStringLiteral("Apellido"), alumno.apellido},
                                {QStringLiteral("Nombres"), alumno.nombres},
                                {QStringLiteral("datosfegreso"), alumno.egreso}});
    }
}
