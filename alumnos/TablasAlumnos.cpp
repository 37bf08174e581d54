/*
 * Builds the column lists of the three student tables as Tabla values, each column with its Tipo,
 * appended in the order given. alumnos also declares a unique key on legajo and an index on curso;
 * familia and sanciones declare neither. tablasAlumnos returns the three in one list: alumnos,
 * then familia, then sanciones.
 */
#include "alumnos/TablasAlumnos.h"

namespace {

Tabla alumnos()
{
    // The table opens with its three numeric columns; legajo is the one made unique below, so it
    // names a single student row.
    Tabla t{QStringLiteral("alumnos"),
            {{QStringLiteral("familia"), Tipo::Largo}, {QStringLiteral("individuo"), Tipo::Entero},
             {QStringLiteral("legajo"), Tipo::Largo}}};
    // Each loop appends its names in the order listed, so a name's place in these lists is its
    // place in columnas, after the columns added before it.
    for (const char* nombre : {"apellido", "nombres", "dni", "otorgadopor", "sexo"})
        t.columnas << Columna{QLatin1String(nombre), Tipo::Texto};
    t.columnas << Columna{QStringLiteral("fnacimiento"), Tipo::Fecha};
    for (const char* nombre : {"lugarnacimiento", "provincianacimiento", "nacionalidad", "regegreso", "libromatriz",
                               "folio"})
        t.columnas << Columna{QLatin1String(nombre), Tipo::Texto};
    // Two dates and a yes/no flag come between the two runs of text columns, so the text loops
    // cannot be merged without moving them.
    t.columnas << Columna{QStringLiteral("fingreso"), Tipo::Fecha} << Columna{QStringLiteral("fegreso"), Tipo::Fecha}
               << Columna{QStringLiteral("activo"), Tipo::SiNo};
    for (const char* nombre : {"institucionegreso", "curso", "DescripCurso", "reservado21", "establecimientoorigen",
                               "calle", "numero", "piso", "dpto", "localidad", "cp", "provincia", "correo",
                               "telefono", "otrotelefono", "pertenecea", "observaciones", "nomcomp",
                               "amonestaciones", "reservado37"})
        t.columnas << Columna{QLatin1String(nombre), Tipo::Texto};
    // Adds ten columns in pairs, docum1 then docum1ok up to docum5 and docum5ok: each text column
    // is followed at once by its yes/no flag.
    for (int i = 1; i <= 5; ++i)
        t.columnas << Columna{QStringLiteral("docum%1").arg(i), Tipo::Texto}
                   << Columna{QStringLiteral("docum%1ok").arg(i), Tipo::SiNo};
    // A second student row with the same legajo is refused by this key.
    t.unicos << QStringList{QStringLiteral("legajo")};
    // The grade, attendance and listing screens read a course's students.
    t.indices << QStringList{QStringLiteral("curso")};
    return t;
}

// Not unique on familia: each new sibling adds a row, the first one counts.
Tabla familia()
{
    // familia is the only numeric column here; every other column is text.
    Tabla t{QStringLiteral("familia"), {{QStringLiteral("familia"), Tipo::Largo}}};
    for (const char* nombre : {"apellidopadre", "nombrespadre", "domiciliopadre", "localidadpadre", "ocupacionpadre",
                               "tellaboralpadre", "telparticularpadre", "celularpadre", "apellidomadre",
                               "nombresmadre", "domiciliomadre", "localidadmadre", "ocupacionmadre",
                               "tellaboralmadre", "telparticularmadre", "celularmadre", "apellidoresp",
                               "nombresresp", "parentezco", "telefonoresp"})
        t.columnas << Columna{QLatin1String(nombre), Tipo::Texto};
    return t;
}

// One row per notice; an annulled one stays, flagged.
Tabla sanciones()
{
    // id is a Contador column, so each notice row has a key of its own apart from numparte. No
    // unique key is declared, so nothing in this schema keeps numparte from repeating.
    return Tabla{QStringLiteral("sanciones"),
                 {{QStringLiteral("id"), Tipo::Contador},
                  {QStringLiteral("numparte"), Tipo::Largo},
                  {QStringLiteral("anioactivo"), Tipo::Entero},
                  {QStringLiteral("fecha"), Tipo::Fecha},
                  {QStringLiteral("legajo"), Tipo::Largo},
                  {QStringLiteral("nomcompl"), Tipo::Texto},
                  {QStringLiteral("curso"), Tipo::Texto},
                  {QStringLiteral("cantidad"), Tipo::Entero},
                  {QStringLiteral("total"), Tipo::Entero},
                  {QStringLiteral("anulado"), Tipo::SiNo},
                  {QStringLiteral("motivo"), Tipo::Texto}}};
}

}

QList<Tabla> tablasAlumnos()
{
    // Each call builds fresh Tabla values; the caller gets alumnos, familia and sanciones in that
    // order.
    return {alumnos(), familia(), sanciones()};
}
