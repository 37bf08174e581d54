#include "boletines/TablasBoletines.h"

namespace {

const char* const ValoresMateria[] = {"", "T1", "T2", "T3", "Abrev", "Prom", "Dic", "Mar", "Def"};
constexpr int PrimeraMateria = 7;
constexpr int ValoresPorMateria = 9;
// Column 150 is the first trimester's absences; the sixteenth subject's
// definitive grade is kept after the original 180 columns instead.
constexpr int DefinitivaMateria16 = 180;

// One row per student of the last report-card print or grade summary. The
// templates read the columns by name; the order is part of the stored file.
Tabla impboletin()
{
    Tabla t{QStringLiteral("impboletin"), {{QStringLiteral("Legajo"), Tipo::Largo}}};
    for (const char* nombre : {"Apellido", "Nombres", "ApellidoYNombre", "Curso", "Sexo", "Reservado6"})
        t.columnas << Columna{QLatin1String(nombre), Tipo::Texto};
    for (int k = 1; k <= 16; ++k)
        for (const char* valor : ValoresMateria)
            if (k < 16 || QLatin1String(valor) != QLatin1String("Def"))
                t.columnas << Columna{QStringLiteral("Asig%1%2").arg(k).arg(QLatin1String(valor)), Tipo::Texto};
    for (const char* nombre : {"Inas1TR", "In-Comp1TR", "Sancio1TR", "Conduc1TR", "Inas2TR", "In-Comp2TR",
                               "Sancio2TR", "Conduc2TR", "Inas3TR", "In-Comp3TR", "Sancio3TR", "Conduc3TR",
                               "InasFinal", "In-CompFinal", "SancioFinal", "ConducFinal", "Reservado166",
                               "Reservado167", "Reservado168", "Reservado169", "Pend1", "Cur1", "Pend2", "Cur2",
                               "NombreSeccion", "Anio", "Identif"})
        t.columnas << Columna{QLatin1String(nombre), Tipo::Texto};
    t.columnas << Columna{QStringLiteral("AnioActivo"), Tipo::Entero} << Columna{QStringLiteral("Modalidad"), Tipo::Texto}
               << Columna{QStringLiteral("DNI"), Tipo::Texto} << Columna{QStringLiteral("Asig16Def"), Tipo::Texto};
    return t;
}

}

QList<Tabla> tablasBoletines()
{
    return {impboletin()};
}

int ImpBoletin::inicioMateria(int k)
{
    return PrimeraMateria + ValoresPorMateria * k;
}

int ImpBoletin::columnaDefinitiva(int k)
{
    return k == 15 ? DefinitivaMateria16 : inicioMateria(k) + ValoresPorMateria - 1;
}
