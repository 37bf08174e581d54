/*
 * Builds the absence list widget and the SQL that feeds it, kept in step by field name. crear
 * gives each column the name of the alias it reads, and consulta selects exactly those aliases
 * from InasistDocente. pagina reads one page of rows after the last row of the previous page,
 * keyed on (desde, cod). That key is the same order consulta sorts by, so pages neither overlap
 * nor skip rows.
 */
#include "incentivos/ListaAusencias.h"

#include "common/datos/Recordset.h"
#include "common/pantallas/ListaReporte.h"

namespace ListaAusencias {

ListaReporte* crear(const QString& nombre, bool conCorridos, QWidget* padre)
{
    // The fourth value of each column is the field it reads from a row, so it must match an alias
    // selected in consulta; the Id column reads cod.
    QList<ListaReporte::Columna> columnas{
        {QStringLiteral("Id"), 30, Qt::AlignLeft, QStringLiteral("cod")},
        {QStringLiteral("Leg."), 50, Qt::AlignCenter, QStringLiteral("leg")},
        {QStringLiteral("Docente"), 190, Qt::AlignLeft, QStringLiteral("ApellidoyN")},
        {QStringLiteral("Tipo Inasist."), 130, Qt::AlignLeft, QStringLiteral("Tipo")},
        {QStringLiteral("Desde"), 80, Qt::AlignCenter, QStringLiteral("desdetexto")},
        {QStringLiteral("Hasta"), 80, Qt::AlignCenter, QStringLiteral("hastatexto")}};
    // With conCorridos the Tot column sits between Hasta and Emitida Por, so every later column
    // moves one place to the right.
    if (conCorridos)
        columnas << ListaReporte::Columna{QStringLiteral("Tot"), 40, Qt::AlignCenter, QStringLiteral("corridos")};
    columnas << ListaReporte::Columna{QStringLiteral("Emitida Por"), 120, Qt::AlignLeft, QStringLiteral("emitidopor")}
             << ListaReporte::Columna{QStringLiteral("Sin Just"), 60, Qt::AlignCenter, QStringLiteral("sinjust")}
             << ListaReporte::Columna{QStringLiteral("Habiles"), 60, Qt::AlignCenter, QStringLiteral("habiles")}
             << ListaReporte::Columna{QStringLiteral("Observ"), 200, Qt::AlignLeft, QStringLiteral("observaciones")};
    return new ListaReporte(nombre, columnas, padre);
}

// An empty condicion adds no where clause; "cod > 5" gives "... from InasistDocente where cod > 5
// order by desde, cod". For corridos, a same-day absence gives 1 and one ending two days after it
// starts gives 3. cod is also selected as id so ListaReporte::id can read the key.
QString consulta(const QString& condicion)
{
    // Calendar days count both ends.
    return QStringLiteral("select cod as id, cod, leg, ApellidoyN, Tipo, desde, strftime('%d/%m/%Y', desde) as desdetexto, "
                          "strftime('%d/%m/%Y', hasta) as hastatexto, "
                          "cast(julianday(hasta) - julianday(desde) + 1 as integer) as corridos, emitidopor, "
                          "case when sinjustificar <> 0 then 'X' else '' end as sinjust, habiles, observaciones "
                          "from InasistDocente%1 order by desde, cod")
        .arg(condicion.isEmpty() ? QString() : QStringLiteral(" where ") + condicion);
}

// The rows after the last one read, by the index on the first day: rows
// without a first day come first, as the order puts them.
void pagina(Recordset& rs, Recordset* anterior, int cuantas)
{
    // First page: the whole ordered query, cut at cuantas rows.
    if (!anterior) {
        rs.openQuery(consulta() + QStringLiteral(" limit ?"), {cuantas});
        return;
    }
    // The key of the last row already shown, read from the previous page's recordset.
    const QVariant desde = anterior->field(QStringLiteral("desde")).value();
    const qint64 cod = anterior->field(QStringLiteral("cod")).toLong();
    // A null desde never compares greater in SQL, so the row-value test would lose the rest of the
    // undated rows and all dated ones; this branch finishes the undated rows by cod and then takes
    // every dated row.
    if (desde.isNull())
        rs.openQuery(consulta(QStringLiteral("(desde is null and cod > ?) or desde is not null"))
                         + QStringLiteral(" limit ?"),
                     {cod, cuantas});
    else
        rs.openQuery(consulta(QStringLiteral("(desde, cod) > (?, ?)")) + QStringLiteral(" limit ?"),
                     {desde, cod, cuantas});
}

}
