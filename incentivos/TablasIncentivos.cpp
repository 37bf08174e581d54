#include "incentivos/TablasIncentivos.h"

#include "legajosdocentes/TablasDocentes.h"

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

// A settled month: the roster row copied, then the month (its first day),
// the settlement date, the amount in words and the school's address.
Tabla liquidaciones()
{
    Tabla t = filaDocente(QStringLiteral("liquidaciones"));
    t.columnas << Columna{QStringLiteral("periodoLiquidado"), Tipo::Fecha}
               << Columna{QStringLiteral("fechaliquidacion"), Tipo::Fecha}
               << Columna{QStringLiteral("montoletras"), Tipo::Texto}
               << Columna{QStringLiteral("domicilioinst"), Tipo::Texto};
    t.indices << QStringList{QStringLiteral("periodoLiquidado")};
    return t;
}

// One receipt per row: a settled row shifted one column right, its values as
// stored; the template formats the amount and the settlement date.
Tabla registros()
{
    Tabla t = filaDocente(QStringLiteral("registros"));
    t.columnas.prepend(Columna{QStringLiteral("id"), Tipo::Contador});
    t.columnas << Columna{QStringLiteral("mesliquidado"), Tipo::Texto}
               << Columna{QStringLiteral("fechaliquidacion"), Tipo::Fecha}
               << Columna{QStringLiteral("montoletras"), Tipo::Texto}
               << Columna{QStringLiteral("domicilioinst"), Tipo::Texto};
    return t;
}

}

QList<Tabla> tablasIncentivos()
{
    return {tipoinasdoc(), inasistDocente(), liquidaciones()};
}

QList<Tabla> tablasImpresionIncentivos()
{
    return {registros()};
}
