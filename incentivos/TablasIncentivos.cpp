#include "incentivos/TablasIncentivos.h"

namespace {

// Absences copy the type's wording, so nothing refers to cod.
Tabla tipoinasdoc()
{
    return Tabla{QStringLiteral("tipoinasdoc"),
                 {{QStringLiteral("cod"), Tipo::Contador}, {QStringLiteral("causal"), Tipo::Texto}}};
}

// The teacher is copied (legajo and name), never referenced.
Tabla inasistDocente()
{
    Tabla t{QStringLiteral("InasistDocente"),
            {{QStringLiteral("cod"), Tipo::Contador},
             {QStringLiteral("leg"), Tipo::Largo},
             {QStringLiteral("ApellidoyN"), Tipo::Texto},
             {QStringLiteral("Tipo"), Tipo::Texto},
             {QStringLiteral("desde"), Tipo::Fecha},
             {QStringLiteral("hasta"), Tipo::Fecha},
             {QStringLiteral("emitidopor"), Tipo::Texto},
             {QStringLiteral("sinjustificar"), Tipo::SiNo},
             {QStringLiteral("habiles"), Tipo::Entero},
             {QStringLiteral("observaciones"), Tipo::Texto}}};
    t.indices << QStringList{QStringLiteral("desde")};
    return t;
}

// One row per printed line; every print that uses it empties it first.
Tabla replistados()
{
    Tabla t{QStringLiteral("Replistados"), {{QStringLiteral("Col0"), Tipo::Largo}}};
    for (int i = 1; i <= 12; ++i)
        t.columnas << Columna{QStringLiteral("Col%1").arg(i), Tipo::Texto};
    return t;
}

}

QList<Tabla> tablasIncentivos()
{
    return {tipoinasdoc(), inasistDocente()};
}

QList<Tabla> tablasImpresionIncentivos()
{
    return {replistados()};
}
