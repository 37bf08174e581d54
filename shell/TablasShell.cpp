/*
 * Describes the shell's tables as Tabla values: Licencia, Pass and Perfis for the main database,
 * and four print tables for the print database. Each helper returns a name, its ordered columns
 * and, for Pass, a unique key. Numbered columns are produced in loops, so each loop's bounds fix
 * how many there are. filaUnica is set on reptit, imprparte and ImpFirmasDatos but not on
 * Replistados.
 */
#include "shell/TablasShell.h"

namespace {

Tabla licencia()
{
    Tabla t{QStringLiteral("Licencia"), {}};
    // Column order: five named columns, then reservado5..reservado15 (11), then rutabase,
    // reservado17 and anioactivo, 19 in all. rutabase sits where a reservado16 would be.
    t.columnas << Columna{QStringLiteral("nombreinstitucion"), Tipo::Texto}
               << Columna{QStringLiteral("calle"), Tipo::Texto}
               << Columna{QStringLiteral("numero"), Tipo::Texto}
               << Columna{QStringLiteral("localidad"), Tipo::Texto}
               << Columna{QStringLiteral("cp"), Tipo::Texto};
    // reservado5 and reservado6 hold the institution's two phones, reservado7
    // its e-mail; the others are unused.
    for (int i = 5; i <= 15; ++i)
        t.columnas << Columna{QStringLiteral("reservado%1").arg(i), Tipo::Texto};
    t.columnas << Columna{QStringLiteral("rutabase"), Tipo::Texto}
               << Columna{QStringLiteral("reservado17"), Tipo::Texto}
               << Columna{QStringLiteral("anioactivo"), Tipo::Entero};
    return t;
}

// Users; a name is unique whatever its letter case. contras holds the salted hash.
Tabla pass()
{
    // The third member is the list of unique keys; here it has one key, on nombreusuario.
    return Tabla{QStringLiteral("Pass"),
                 {{QStringLiteral("idUsuario"), Tipo::Contador},
                  {QStringLiteral("nombreusuario"), Tipo::Texto},
                  {QStringLiteral("contras"), Tipo::Texto}},
                 {{QStringLiteral("nombreusuario")}}};
}

Tabla perfis()
{
    return Tabla{QStringLiteral("Perfis"),
                 {{QStringLiteral("nombreusuario"), Tipo::Texto}, {QStringLiteral("Id"), Tipo::Largo}}};
}

Tabla reptit()
{
    Tabla t{QStringLiteral("reptit"), {}};
    // Dato0..Dato10 makes 11 text columns.
    for (int i = 0; i <= 10; ++i)
        t.columnas << Columna{QStringLiteral("Dato%1").arg(i), Tipo::Texto};
    t.filaUnica = true;
    return t;
}

Tabla imprparte()
{
    Tabla t{QStringLiteral("imprparte"), {}};
    t.columnas << Columna{QStringLiteral("id"), Tipo::Contador};
    // An id counter plus Campo1..Campo106 makes 107 columns.
    for (int i = 1; i <= 106; ++i)
        t.columnas << Columna{QStringLiteral("Campo%1").arg(i), Tipo::Texto};
    t.filaUnica = true;
    return t;
}

Tabla impFirmasDatos()
{
    Tabla t{QStringLiteral("ImpFirmasDatos"), {}};
    const char* partes[] = {"LicDocente", "LicCSDe", "LicCSA", "LicSSDe", "LicSSA", "LicMotivo"};
    // Columns are grouped by line, with all six parts for one line before the next: LicDocente1 …
    // LicMotivo1, then LicDocente2, and so on. That gives 8 × 6 = 48 columns.
    for (int linea = 1; linea <= 8; ++linea) {
        for (const char* parte : partes)
            t.columnas << Columna{QStringLiteral("%1%2").arg(QLatin1String(parte)).arg(linea), Tipo::Texto};
    }
    // The numbering continues at 48 after the 48 licence columns, and Pag follows, for 52 columns
    // in all.
    for (int i = 48; i <= 50; ++i)
        t.columnas << Columna{QStringLiteral("Reservado%1").arg(i), Tipo::Texto};
    t.columnas << Columna{QStringLiteral("Pag"), Tipo::Texto};
    t.filaUnica = true;
    return t;
}

// The lines of the listings, grade sheets and teacher reports: each print
// empties it and writes its own; Col0 numbers the lines.
Tabla replistados()
{
    Tabla t{QStringLiteral("Replistados"), {{QStringLiteral("Col0"), Tipo::Entero}}};
    // An integer Col0 plus text columns Col1..Col12 makes 13 columns.
    for (int i = 1; i <= 12; ++i)
        t.columnas << Columna{QStringLiteral("Col%1").arg(i), Tipo::Texto};
    return t;
}

}

QList<Tabla> tablasShell()
{
    return {licencia(), pass(), perfis()};
}

QList<Tabla> tablasImpresionShell()
{
    return {reptit(), imprparte(), impFirmasDatos(), replistados()};
}
