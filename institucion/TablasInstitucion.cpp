/*
 * Describes the institution's five tables as Tabla values: typed columns plus unique keys. textos
 * builds a table whose counter id comes first, followed by text columns. cursos and asignamat both
 * start with the eight text columns of columnasCurso, so each subject-slot row repeats its
 * course's data. tablasInstitucion returns the five tables in a fixed order.
 */
#include "institucion/TablasInstitucion.h"

namespace {

Tabla textos(const QString& nombre, const QStringList& columnas)
{
    // The id goes in first, so in tables built by textos it sits at index 0, ahead of the named
    // columns.
    Tabla t{nombre, {{QStringLiteral("id"), Tipo::Contador}}};
    for (const QString& c : columnas)
        t.columnas << Columna{c, Tipo::Texto};
    return t;
}

Tabla secciones()
{
    Tabla t = textos(QStringLiteral("secciones"),
                     {QStringLiteral("nombreseccion"), QStringLiteral("codseccion"), QStringLiteral("modalidad1"),
                      QStringLiteral("modalidad2"), QStringLiteral("modalidad3"),
                      QStringLiteral("nombreinstitucion")});
    // Six date columns, a start and an end for each of three trimesters, follow the six text
    // columns.
    for (const char* fecha : {"inicio1tr", "fin1tr", "inicio2tr", "fin2tr", "inicio3tr", "fin3tr"})
        t.columnas << Columna{QLatin1String(fecha), Tipo::Fecha};
    t.columnas << Columna{QStringLiteral("terciario"), Tipo::SiNo};
    // Each entry of unicos is one key; here codseccion alone must be unique.
    t.unicos << QStringList{QStringLiteral("codseccion")};
    return t;
}

Tabla autoridades()
{
    return textos(QStringLiteral("autoridades"),
                  {QStringLiteral("nombreyape"), QStringLiteral("sexo"), QStringLiteral("cargo"),
                   QStringLiteral("extconstancias"), QStringLiteral("exttitulos")});
}

// The course's columns, which each of its sixteen slot rows copies.
QList<Columna> columnasCurso()
{
    QList<Columna> c;
    for (const char* nombre : {"cod", "anio", "identif", "descrip", "turno", "nombreseccion", "modalidad", "codseccion"})
        c << Columna{QLatin1String(nombre), Tipo::Texto};
    return c;
}

Tabla cursos()
{
    // Unlike textos, cursos appends id last, at index 8 after the eight course columns.
    Tabla t{QStringLiteral("cursos"), columnasCurso()};
    t.columnas << Columna{QStringLiteral("id"), Tipo::Contador};
    // The course code must be unique.
    t.unicos << QStringList{QStringLiteral("cod")};
    return t;
}

Tabla materias()
{
    return textos(QStringLiteral("materias"),
                  {QStringLiteral("materia"), QStringLiteral("tipo"), QStringLiteral("abrevboletin"),
                   QStringLiteral("abrevcalif")});
}

// Sixteen rows per course, one per ordenmat; the last four columns are the
// subject's exam dates.
Tabla asignamat()
{
    Tabla t{QStringLiteral("asignamat"), columnasCurso()};
    // ordenmat tells apart the slot rows that share one course's columns.
    t.columnas << Columna{QStringLiteral("ordenmat"), Tipo::Entero};
    for (const char* nombre : {"asignacion", "abrevboletin", "abrevcalif", "docente"})
        t.columnas << Columna{QLatin1String(nombre), Tipo::Texto};
    for (const char* nombre : {"Bolet", "Calif", "Certific"})
        t.columnas << Columna{QLatin1String(nombre), Tipo::SiNo};
    // IdCurso is a long while idmateria stays text, matching the string id that MateriaElegida
    // carries.
    t.columnas << Columna{QStringLiteral("idmateria"), Tipo::Texto} << Columna{QStringLiteral("IdCurso"), Tipo::Largo};
    for (const char* nombre : {"fechadic", "horadic", "fechamar", "horamar"})
        t.columnas << Columna{QLatin1String(nombre), Tipo::Texto};
    return t;
}

}

QList<Tabla> tablasInstitucion()
{
    // Built fresh on every call, in the order sections, authorities, courses, subjects, slots.
    return {secciones(), autoridades(), cursos(), materias(), asignamat()};
}
