/*
 * Turns the column types into SQLite declarations and creates missing tables. For each new table
 * it also creates its unique indexes and, for one-row tables, that row. asegurar checks which
 * tables exist first and runs all the creations in one transaction, committed only after every
 * table is built.
 */
#include "common/Esquema.h"

#include "common/Collation.h"
#include "common/Database.h"

namespace Esquema {

QString tipoSql(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Texto:
    case Tipo::Memo:
        // Both kinds of text are compared through the collation named by Collation::Name.
        return QStringLiteral("TEXT COLLATE %1").arg(QLatin1String(Collation::Name));
    case Tipo::Byte:
    case Tipo::Entero:
    case Tipo::Largo:
        return QStringLiteral("INTEGER");
    case Tipo::Simple:
    case Tipo::Doble:
        return QStringLiteral("REAL");
    case Tipo::Moneda:
        return QStringLiteral("NUMERIC");
    case Tipo::Fecha:
        return QStringLiteral("DATETIME");
    case Tipo::SiNo:
        return QStringLiteral("BOOLEAN");
    case Tipo::Contador:
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    // Reached only by a value outside the listed enumerators, which then gets no type in its
    // declaration.
    return QString();
}

QString columnaSql(const Columna& columna)
{
    return Database::quoted(columna.nombre) + QLatin1Char(' ') + tipoSql(columna.tipo);
}

static void crear(Database& db, const Tabla& tabla)
{
    QStringList columnas;
    for (const Columna& c : tabla.columnas)
        columnas << columnaSql(c);
    db.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                .arg(Database::quoted(tabla.nombre), columnas.join(QStringLiteral(", "))));
    // Indexes are numbered from 1 in declaration order, so a table Alumnos with two unique lists
    // gets Alumnos_unico1 and Alumnos_unico2.
    int n = 0;
    for (const QStringList& unico : tabla.unicos) {
        QStringList cols;
        for (const QString& c : unico)
            cols << Database::quoted(c);
        db.exec(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                    .arg(Database::quoted(QStringLiteral("%1_unico%2").arg(tabla.nombre).arg(++n)),
                         Database::quoted(tabla.nombre), cols.join(QLatin1Char(','))));
    }
    // The one row takes each column's default, and a counter column gets its first value.
    if (tabla.filaUnica)
        db.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Database::quoted(tabla.nombre)));
}

void asegurar(Database& db, const QList<Tabla>& tablas)
{
    QList<Tabla> faltan;
    for (const Tabla& tabla : tablas) {
        if (!db.hasTable(tabla.nombre))
            faltan << tabla;
    }
    if (faltan.isEmpty())
        return;
    Transaction t(db);
    for (const Tabla& tabla : faltan)
        crear(db, tabla);
    t.commit();
}

}
