/*
 * Keeps the table declarations that feature folders register and turns them into SQLite. Registro
 * constructors fill a static list ordered by folder number, tablasDe and the name lookup read it,
 * and actualizar brings a file up to date. Inside one transaction asegurar reads the catalogue
 * once, creates whole missing tables with their indexes, then adds the plain and unique indexes
 * that existing tables lack. It skips indexes whose columns are absent or whose rows repeat. Index
 * names come from the table name and the index's position in its list, so an index is recognised
 * by its name alone, never by its columns.
 */
#include "common/datos/Esquema.h"

#include "common/datos/Collation.h"
#include "common/datos/Database.h"
#include "common/datos/DbError.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <map>

// Linear scan in declaration order: the first column whose name matches without regard to case
// wins, so "NOMBRE" finds "Nombre".
int Tabla::indice(const QString& columna) const
{
    for (int i = 0; i < columnas.size(); ++i) {
        if (columnas[i].nombre.compare(columna, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw DbError(DbError::NoSeEncuentra,
                  QStringLiteral("La tabla '%1' no declara el campo '%2'.").arg(nombre, columna));
}

bool Tabla::tiene(const QString& columna) const
{
    for (const Columna& c : columnas) {
        if (c.nombre.compare(columna, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

namespace Esquema {
namespace {

struct Registrada {
    Base base;
    Registro::Declaracion tablas;
    Registro::Relleno filas;
};

// A function-local static, so registrations made from other files' static objects find the list
// built whatever their order of initialisation. The multimap keeps entries sorted by orden and,
// for equal orden, in the order they were registered.
std::multimap<int, Registrada>& registradas()
{
    static std::multimap<int, Registrada> r;
    return r;
}

// Calls each folder's declaration function anew on every call and concatenates the results in
// folder order; registrations for the other database are skipped.
QList<Tabla> tablasDe(Base base)
{
    QList<Tabla> todas;
    for (const auto& [orden, r] : registradas()) {
        if (r.base == base)
            todas += r.tablas();
    }
    return todas;
}

// Declarations are fixed for the run: built once, looked up by lower-case name.
const QHash<QString, Tabla>& porNombre()
{
    // Built on the first lookup and never again, so a table registered after that call is not
    // found by tabla(). When both databases declare the same name, QHash::insert keeps the later
    // one, the Impresion declaration.
    static const QHash<QString, Tabla> tablas = [] {
        QHash<QString, Tabla> h;
        for (const Tabla& t : tablasDe(Base::Principal) + tablasDe(Base::Impresion))
            h.insert(t.nombre.toLower(), t);
        return h;
    }();
    return tablas;
}

}

// Only records the registration; nothing touches a file until actualizar or asegurar runs.
Registro::Registro(int orden, Base base, Declaracion tablas, Relleno filas)
{
    registradas().emplace(orden, Registrada{base, tablas, filas});
}

QList<Tabla> tablasPrincipal()
{
    return tablasDe(Base::Principal);
}

QList<Tabla> tablasImpresion()
{
    return tablasDe(Base::Impresion);
}

const Tabla& tabla(const QString& nombre)
{
    const auto it = porNombre().constFind(nombre.toLower());
    if (it == porNombre().constEnd())
        throw DbError(DbError::NoSeEncuentra, QStringLiteral("No se encuentra la tabla '%1'.").arg(nombre));
    return it.value();
}

QString tipoSql(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Texto:
    case Tipo::Memo:
        // Only the text types carry the collation, so uniqueness, grouping and ordering on them
        // compare as the school collation does.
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
        // Makes the column SQLite's rowid alias with AUTOINCREMENT, so the keys of deleted rows
        // are not handed out again.
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    return QString();
}

QString columnaSql(const Columna& columna)
{
    return Database::quoted(columna.nombre) + QLatin1Char(' ') + tipoSql(columna.tipo);
}

// For table Alumnos, the second entry of unicos gives "Alumnos_unico2". Reordering or removing
// entries would leave a file's existing index standing for other columns, so new entries belong at
// the end.
static QString nombreUnico(const Tabla& tabla, int n)
{
    return QStringLiteral("%1_unico%2").arg(tabla.nombre).arg(n);
}

static QString columnasSql(const QStringList& columnas)
{
    QStringList cols;
    for (const QString& c : columnas)
        cols << Database::quoted(c);
    return cols.join(QLatin1Char(','));
}

// Unique index n, counted from 1.
static void crearUnico(Database& db, const Tabla& tabla, int n)
{
    db.exec(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                .arg(Database::quoted(nombreUnico(tabla, n)), Database::quoted(tabla.nombre),
                     columnasSql(tabla.unicos[n - 1])));
}

// Plain indexes are made by asegurar for new and older tables alike.
static void crear(Database& db, const Tabla& tabla)
{
    QStringList columnas;
    for (const Columna& c : tabla.columnas)
        columnas << columnaSql(c);
    db.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                .arg(Database::quoted(tabla.nombre), columnas.join(QStringLiteral(", "))));
    for (int n = 1; n <= tabla.unicos.size(); ++n)
        crearUnico(db, tabla, n);
    // The one row of a filaUnica table is added only when the table is created here, with every
    // column at its default.
    if (tabla.filaUnica)
        db.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Database::quoted(tabla.nombre)));
}

// Same scheme as nombreUnico: the third plain index of Alumnos is "Alumnos_indice3".
static QString nombreIndice(const Tabla& tabla, int n)
{
    return QStringLiteral("%1_indice%2").arg(tabla.nombre).arg(n);
}

// An older file's table may lack a column an index names; that index waits
// for the upgrade that adds the column.
static void crearIndices(Database& db, const Tabla& tabla)
{
    const QStringList presentes = db.columns(tabla.nombre);
    // n counts every declared index, skipped or not, so names stay tied to positions.
    int n = 0;
    for (const QStringList& indice : tabla.indices) {
        ++n;
        QStringList cols;
        for (const QString& c : indice) {
            // A missing column empties the list while later columns are still appended, so the
            // count cannot reach the declared size. For (A, B, C) with B absent, cols ends as [C]:
            // size 1 against 3, and the index is skipped.
            if (!presentes.contains(c, Qt::CaseInsensitive))
                cols.clear();
            else
                cols << Database::quoted(c);
        }
        if (cols.size() != indice.size())
            continue;
        // IF NOT EXISTS lets this run over a table that already has some of its plain indexes.
        db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                    .arg(Database::quoted(nombreIndice(tabla, n)),
                         Database::quoted(tabla.nombre), cols.join(QLatin1Char(','))));
    }
}

// The values that more than one row holds in the columns, as the index
// would compare them; at most a few, and "…" when there are more. Rows with
// an empty column never clash. Throws DbError.
static QStringList repetidos(Database& db, const Tabla& tabla, const QStringList& columnas)
{
    constexpr int Mostrados = 10;
    QStringList condiciones;
    for (const QString& c : columnas)
        condiciones << Database::quoted(c) + QStringLiteral(" IS NOT NULL");
    const QString cols = columnasSql(columnas);
    QSqlQuery q(db.connection());
    // Fetching one group more than is shown tells whether there are more: with eleven rows back,
    // ten values are listed and then "…". NULL columns are filtered out because a SQLite unique
    // index lets NULLs repeat.
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 GROUP BY %1 HAVING count(*) > 1 ORDER BY %1 LIMIT %4")
                    .arg(cols, Database::quoted(tabla.nombre), condiciones.join(QStringLiteral(" AND ")))
                    .arg(Mostrados + 1)))
        throw Database::errorFrom(q.lastError(), db.path());
    QStringList valores;
    while (q.next()) {
        if (valores.size() == Mostrados) {
            valores << QStringLiteral("…");
            break;
        }
        QStringList fila;
        for (int i = 0; i < columnas.size(); ++i)
            fila << q.value(i).toString();
        // One column gives the bare value, such as Ana; several give a tuple, such as (Ana, 3).
        valores << (fila.size() == 1 ? fila.first() : QLatin1Char('(') + fila.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    return valores;
}

// The unique indexes the file lacks, made where the rows allow it; where
// rows repeat, the index is left out and the repeated values are returned,
// so the file stays as it is and usable.
static QStringList crearUnicosFaltantes(Database& db, const Tabla& tabla, const QSet<QString>& presentes)
{
    const QStringList columnasPresentes = db.columns(tabla.nombre);
    QStringList faltas;
    for (int n = 1; n <= tabla.unicos.size(); ++n) {
        const QStringList& columnas = tabla.unicos[n - 1];
        // presentes is the catalogue read before anything was created here, holding lower-case
        // names.
        if (presentes.contains(nombreUnico(tabla, n).toLower()))
            continue;
        bool completas = true;
        for (const QString& c : columnas)
            completas = completas && columnasPresentes.contains(c, Qt::CaseInsensitive);
        // A unique index on columns the file's table lacks is left out silently, not reported.
        if (!completas)
            continue;
        const QStringList valores = repetidos(db, tabla, columnas);
        if (valores.isEmpty())
            crearUnico(db, tabla, n);
        else
            faltas << QStringLiteral("%1: %2 %3")
                          .arg(tabla.nombre, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    }
    return faltas;
}

// The lower-case names of the file's tables and indexes, in one read of its
// catalogue. Throws DbError.
static QSet<QString> catalogo(Database& db)
{
    QSet<QString> nombres;
    QSqlQuery q(db.connection());
    // Tables and indexes are read together because both kinds of name are checked against the same
    // set.
    if (!q.exec(QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type IN ('table', 'index')")))
        throw Database::errorFrom(q.lastError(), db.path());
    while (q.next())
        nombres.insert(q.value(0).toString());
    return nombres;
}

QStringList asegurar(Database& db, const QList<Tabla>& tablas)
{
    // A missing table goes whole to crear, so its indexes are not looked up on their own. An
    // existing table is queued once per kind, at its first missing index.
    const QSet<QString> presentes = catalogo(db);
    const auto falta = [&presentes](const QString& nombre) { return !presentes.contains(nombre.toLower()); };
    QList<Tabla> faltan;
    QList<Tabla> conIndices;
    QList<Tabla> conUnicos;
    for (const Tabla& tabla : tablas) {
        if (falta(tabla.nombre)) {
            faltan << tabla;
            continue;
        }
        for (int n = 1; n <= tabla.indices.size(); ++n) {
            if (falta(nombreIndice(tabla, n))) {
                conIndices << tabla;
                break;
            }
        }
        for (int n = 1; n <= tabla.unicos.size(); ++n) {
            if (falta(nombreUnico(tabla, n))) {
                conUnicos << tabla;
                break;
            }
        }
    }
    QStringList faltas;
    // When everything is in place, no transaction is opened and nothing is written.
    if (faltan.isEmpty() && conIndices.isEmpty() && conUnicos.isEmpty())
        return faltas;
    // A DbError thrown before commit leaves through the Transaction's destructor, which rolls back
    // the tables and indexes made so far.
    Transaction t(db);
    for (const Tabla& tabla : faltan) {
        crear(db, tabla);
        crearIndices(db, tabla);
    }
    for (const Tabla& tabla : conIndices)
        crearIndices(db, tabla);
    for (const Tabla& tabla : conUnicos)
        faltas += crearUnicosFaltantes(db, tabla, presentes);
    t.commit();
    return faltas;
}

QStringList actualizar(Database& db, Base base)
{
    // asegurar's own Transaction nests inside this one as a savepoint, so new tables and required
    // rows commit together. A filler that throws rolls the new tables back too.
    Transaction t(db);
    const QStringList faltas = asegurar(db, tablasDe(base));
    // Fillers run after every table exists, in folder order, for each registration of this base
    // that gives one.
    for (const auto& [orden, r] : registradas()) {
        if (r.base == base && r.filas)
            r.filas(db);
    }
    t.commit();
    return faltas;
}

}
