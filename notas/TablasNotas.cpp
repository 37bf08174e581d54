#include "notas/TablasNotas.h"

namespace {

// One row per student and subject, with copies of the student and the
// subject so the grade screens and printouts read this table alone. Its key,
// legajo and codmateria, is kept by CrearFilasAnuales; old files may hold
// duplicates, so its index is a plain one.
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
    t.indices << QStringList{QStringLiteral("legajo")};
    return t;
}

}

QList<Tabla> tablasNotas()
{
    return {califanual()};
}
