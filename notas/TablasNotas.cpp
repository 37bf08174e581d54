#include "notas/TablasNotas.h"

namespace {

// One row per student and subject, with copies of the student and the
// subject so the grade screens and printouts read this table alone. Its key,
// legajo and codmateria, is kept by CrearFilasAnuales; old files may hold
// duplicates, so its indexes are plain ones: a student's rows, whether a
// student has the row of a subject without reading the rows themselves, and a
// course's rows (the chooser of a course's students reads only those).
Tabla califanual()
{
    Tabla t{QStringLiteral("califanual"), {{QStringLiteral("legajo"), Tipo::Largo}}};
    for (const char* nombre : {"apellido", "nombres", "nomcompl", "curso", "DescCurso", "codmateria", "dni",
                               "asignatura"})
        t.columnas << Columna{QLatin1String(nombre), Tipo::Texto};
    t.columnas << Columna{QStringLiteral("activo"), Tipo::SiNo} << Columna{QStringLiteral("sexo"), Tipo::Texto};
    for (int i = 1; i <= 12; ++i)
        t.columnas << Columna{QStringLiteral("nota%1").arg(i), Tipo::Texto};
    t.columnas << Columna{QStringLiteral("cfechaegreso"), Tipo::Fecha}
               << Columna{QStringLiteral("AnioActivo"), Tipo::Texto} << Columna{QStringLiteral("IdCur"), Tipo::Largo};
    t.indices << QStringList{QStringLiteral("legajo")}
              << QStringList{QStringLiteral("legajo"), QStringLiteral("codmateria")}
              << QStringList{QStringLiteral("curso")};
    return t;
}

// The report-card figures a secretary types per period, one row per
// student, read by the report cards. Older files may hold a second row for a
// student under another course, so the index is a plain one.
Tabla datosBoletin()
{
    Tabla t{QStringLiteral("DatosBoletin"),
            {{QStringLiteral("Legajo"), Tipo::Largo},
             {QStringLiteral("ApellidoYNombre"), Tipo::Texto},
             {QStringLiteral("Curso"), Tipo::Texto},
             {QStringLiteral("Activo"), Tipo::SiNo}}};
    for (const char* nombre : {"Inas1TR", "In-Comp1TR", "Sancio1TR", "Conduc1TR", "Inas2TR", "In-Comp2TR",
                               "Sancio2TR", "Conduc2TR", "Inas3TR", "In-Comp3TR", "Sancio3TR", "Conduc3TR",
                               "InasFinal", "In-CompFinal", "SancioFinal", "ConducFinal", "Pend1", "Cur1", "Pend2",
                               "Cur2", "Obs", "Sexo", "Apellido", "Nombres"})
        t.columnas << Columna{QLatin1String(nombre), Tipo::Texto};
    t.columnas << Columna{QStringLiteral("datosfegreso"), Tipo::Fecha};
    t.indices << QStringList{QStringLiteral("Legajo")};
    return t;
}

}

QList<Tabla> tablasNotas()
{
    return {califanual(), datosBoletin()};
}
