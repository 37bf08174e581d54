/*
 * Builds the in-memory tables a template reads from the print database. leerDatos loads the
 * ordered detail rows and the first row of each one-row table. The one-row table named institucion
 * is filled from the data folder's Licencia and the start-up address instead. A table or order
 * column that is not found is reported in problemas and the work goes on. TablaDatos::columna and
 * Datos::tabla are the lookups the evaluator later uses against these results.
 */
#include "common/report/Datos.h"

#include "common/Module1.h"
#include "common/datos/Database.h"
#include "common/datos/Recordset.h"

namespace Informe {

int TablaDatos::columna(const QString& nombre) const
{
    // A "#n" reference is bounds-checked against the column count: with three columns "#2" gives
    // 2, while "#3" or "#x" gives -1. A name starting with '#' is never matched by name.
    if (nombre.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const int n = nombre.mid(1).toInt(&ok);
        return ok && n >= 0 && n < columnas.size() ? n : -1;
    }
    for (int i = 0; i < columnas.size(); ++i) {
        if (columnas.at(i).compare(nombre, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const TablaDatos* Datos::tabla(const QString& nombre) const
{
    // leerDatos stores keys in lower case, so a field naming a table in any letter case finds it.
    auto it = unaFila.constFind(nombre.toLower());
    return it == unaFila.cend() ? nullptr : &it.value();
}

namespace {

// Order columns the table lacks are left out and reported, so a bad name never reaches the SQL.
QString ordenSql(const TablaDatos& tabla, const Plantilla& plantilla, QStringList& problemas)
{
    QStringList columnas;
    for (const QString& nombre : plantilla.orden) {
        const int i = tabla.columna(nombre);
        if (i < 0)
            problemas << QStringLiteral("La plantilla «%1» ordena por «%2», que no es una columna de «%3» (línea %4).")
                             .arg(plantilla.archivo, nombre, tabla.nombre)
                             .arg(plantilla.lineaDatos);
        else
            columnas << Database::quoted(tabla.columnas.at(i));
    }
    // Always ending on rowid makes rows with equal sort keys come out in insertion order, and
    // gives a valid ORDER BY even when the template names no order.
    columnas << QStringLiteral("rowid");
    return QStringLiteral(" ORDER BY ") + columnas.join(QStringLiteral(", "));
}

// A table missing from the database is returned empty with existe false, so later lookups can stay
// silent instead of reporting it again.
TablaDatos leerTabla(Database& db, const QString& nombre, const Plantilla& plantilla, bool soloPrimera,
                     QStringList& problemas)
{
    TablaDatos tabla;
    tabla.nombre = nombre;
    tabla.existe = db.hasTable(nombre);
    if (!tabla.existe) {
        problemas << QStringLiteral("La plantilla «%1» lee la tabla «%2», que no existe en la base de impresión.")
                         .arg(plantilla.archivo, nombre);
        return tabla;
    }
    tabla.columnas = db.columns(nombre);
    const QString sql = QStringLiteral("SELECT * FROM ") + Database::quoted(nombre)
        + (soloPrimera ? QStringLiteral(" ORDER BY rowid LIMIT 1") : ordenSql(tabla, plantilla, problemas));
    Recordset rs(db);
    rs.openQuery(sql);
    for (; !rs.eof(); rs.moveNext()) {
        QStringList fila;
        fila.reserve(rs.fieldCount());
        for (int i = 0; i < rs.fieldCount(); ++i)
            fila << rs.field(i).toText();
        tabla.filas << fila;
    }
    return tabla;
}

// The school's record, which every template may name as {institucion.…}
// without the print routine copying it: the data folder's Licencia and the
// address line that start-up composed.
TablaDatos institucion(QStringList& problemas)
{
    TablaDatos tabla;
    tabla.nombre = QStringLiteral("institucion");
    tabla.existe = true;
    tabla.columnas = QStringList{QStringLiteral("nombre"),   QStringLiteral("domicilio"), QStringLiteral("localidad"),
                                 QStringLiteral("telefono"), QStringLiteral("telefono2"), QStringLiteral("correo"),
                                 QStringLiteral("anio")};
    // Each column starts blank, so a Licencia with no rows or a failed read still yields one row
    // of empty values.
    QStringList fila(tabla.columnas.size());
    fila[1] = Module1::DomicilioInstitucion;
    try {
        Recordset licencia(Module1::BaseDatos);
        licencia.openQuery(QStringLiteral("select nombreinstitucion, localidad, reservado5, reservado6, reservado7, "
                                          "anioactivo from Licencia"));
        if (!licencia.eof()) {
            fila[0] = licencia.field(0).toText();
            // Query columns 1 to 5 land in fila[2] to fila[6], from localidad through anio.
            for (int i = 1; i <= 5; ++i)
                fila[i + 1] = licencia.field(i).toText();
        }
    } catch (const DbError& e) {
        problemas << QStringLiteral("No se pudieron leer los datos de la institución: %1").arg(e.text());
    }
    tabla.filas << fila;
    return tabla;
}

}

Datos leerDatos(Database& db, const Plantilla& plantilla, QStringList& problemas)
{
    Datos datos;
    if (!plantilla.tablaDetalle.isEmpty())
        datos.detalle = leerTabla(db, plantilla.tablaDetalle, plantilla, false, problemas);
    for (const QString& nombre : plantilla.tablasDeUnaFila()) {
        // QHash::insert replaces an earlier entry, so two names differing only in letter case keep
        // a single table.
        const bool deInstitucion = nombre.compare(QLatin1String("institucion"), Qt::CaseInsensitive) == 0;
        datos.unaFila.insert(nombre.toLower(), deInstitucion ? institucion(problemas)
                                                             : leerTabla(db, nombre, plantilla, true, problemas));
    }
    return datos;
}

}
