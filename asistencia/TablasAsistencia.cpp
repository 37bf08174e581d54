/*
 * Describes the attendance tables as Tabla values: a name, typed columns, unique column sets and
 * indexes. tablasAsistencia gathers them for the schema. ClaveAsistencia builds the strings held
 * in the unique claveunica column, so the database itself refuses a repeated entry.
 */
#include "asistencia/TablasAsistencia.h"

namespace {

// Shorthand for a text column; the name is taken as Latin-1.
Columna texto(const char* nombre)
{
    return {QLatin1String(nombre), Tipo::Texto};
}

Tabla asistencia()
{
    Tabla t{QStringLiteral("asistencia"),
            {{QStringLiteral("id"), Tipo::Contador},
             {QStringLiteral("fecha"), Tipo::Fecha},
             texto("nomcomp"),
             {QStringLiteral("legajo"), Tipo::Largo},
             texto("apellido"),
             texto("nombres"),
             texto("sexo"),
             texto("curso"),
             texto("DescripCurso"),
             texto("tipo"),
             texto("claveunica"),
             texto("nombreseccion"),
             texto("reservado12"),
             {QStringLiteral("codtipo"), Tipo::Entero},
             {QStringLiteral("valor"), Tipo::Doble}}};
    // claveunica is unique, so a second entry with the same student, key word and date fails on
    // insert.
    t.unicos << QStringList{QStringLiteral("claveunica")};
    // The column order fecha, curso, tipo serves lookups that give the date first.
    t.indices << QStringList{QStringLiteral("fecha"), QStringLiteral("curso"), QStringLiteral("tipo")};
    // A student's entries of a day, which the day's head-count looks up for
    // each student of the course.
    t.indices << QStringList{QStringLiteral("legajo"), QStringLiteral("fecha")};
    return t;
}

// One row per day and course, so the head-count is an upsert on that pair.
Tabla partegeneral()
{
    Tabla t{QStringLiteral("partegeneral"),
            {{QStringLiteral("id"), Tipo::Contador},
             {QStringLiteral("fecha"), Tipo::Fecha},
             texto("codcurso"),
             texto("DescCurso"),
             {QStringLiteral("idcur"), Tipo::Largo},
             {QStringLiteral("total"), Tipo::Entero},
             {QStringLiteral("ausentes"), Tipo::Entero},
             {QStringLiteral("presentes"), Tipo::Entero},
             texto("nombreseccion"),
             texto("codseccion"),
             {QStringLiteral("num"), Tipo::Entero},
             texto("tituloparte"),
             texto("orden")}};
    // The unique pair fecha and codcurso lets a day's head-count of a course exist only once. The
    // index on fecha and idcur serves lookups by the course's id.
    t.unicos << QStringList{QStringLiteral("fecha"), QStringLiteral("codcurso")};
    t.indices << QStringList{QStringLiteral("fecha"), QStringLiteral("idcur")};
    return t;
}

Tabla numpgen()
{
    return {QStringLiteral("numpgen"),
            {{QStringLiteral("id"), Tipo::Contador},
             {QStringLiteral("num"), Tipo::Entero},
             texto("tituloparte"),
             {QStringLiteral("idCurso"), Tipo::Largo},
             texto("codcurso"),
             texto("DescCurso"),
             texto("codseccion"),
             texto("nombreseccion"),
             {QStringLiteral("orden"), Tipo::Entero},
             texto("nombreparte")}};
}

// Eight rows per course and weekday, one per class hour.
Tabla parte()
{
    // This table has no counter column; the unique set dia, curso, orden is what identifies an
    // hour's row.
    Tabla t{QStringLiteral("parte"),
            {texto("dia"), texto("curso"), texto("reservado2"), {QStringLiteral("orden"), Tipo::Entero},
             texto("asignatura"), texto("docente"), texto("preceptor")}};
    t.unicos << QStringList{QStringLiteral("dia"), QStringLiteral("curso"), QStringLiteral("orden")};
    return t;
}

Tabla tipoasistencia()
{
    return {QStringLiteral("tipoasistencia"), {{QStringLiteral("cod"), Tipo::Entero}, texto("nombre")}};
}

}

QList<Tabla> tablasAsistencia()
{
    return {asistencia(), partegeneral(), numpgen(), parte(), tipoasistencia()};
}

namespace ClaveAsistencia {

QString palabra(const QString& tipo)
{
    // Only "Tarde" is mapped, to "Clase"; every other type keeps its own word. So a student may
    // have, for example, a "Computación" entry and a class entry on the same date.
    return tipo == QLatin1String("Tarde") ? QStringLiteral("Clase") : tipo;
}

QString unica(qint64 legajo, const QString& palabra, const QDate& fecha)
{
    // Student 1201 with "Clase" on 2 March 2026 gives "1201|Clase|2026-03-02"; the ISO date keeps
    // the key independent of the workstation's locale.
    return QString::number(legajo) + QLatin1Char('|') + palabra + QLatin1Char('|') + fecha.toString(Qt::ISODate);
}

}
