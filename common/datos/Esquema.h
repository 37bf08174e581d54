#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// Column types of the school data and how each is kept in SQLite.
enum class Tipo {
    Texto,     // text, compared through the school collation
    Memo,      // long text, same comparison
    Byte,
    Entero,    // 16-bit integer
    Largo,     // 32-bit integer
    Simple,
    Doble,
    Moneda,
    Fecha,     // ISO text "yyyy-MM-dd" (with " HH:mm:ss" when it holds a time)
    SiNo,      // 0 / 1, any non-zero reads as true
    Contador,  // autoincrement key
};

struct Columna {
    QString nombre;
    Tipo tipo;
};

struct Tabla {
    QString nombre;
    QList<Columna> columnas;
    QList<QStringList> unicos;  // each entry: the columns of one unique index
    QList<QStringList> indices; // each entry: the columns of one plain index, for lookups
    bool filaUnica = false;     // created with its one row already in place

    // The position of a declared column, its name compared without regard to
    // case. Throws DbError when the table declares no such column, so a
    // misspelt name fails where it is written.
    int indice(const QString& columna) const;
    bool tiene(const QString& columna) const;
};

// The two database files; each table lives in one of them.
enum class Base { Principal, Impresion };

namespace Esquema {

QString tipoSql(Tipo tipo);
QString columnaSql(const Columna& columna);
// Creates the tables that are missing, columns in the given order, and the
// unique and plain indexes an older file's table lacks; never drops or
// reorders anything. A unique index that rows already break is left out:
// the result names each, "table: columns values", and is empty when all are
// in place. Throws DbError.
QStringList asegurar(Database& db, const QList<Tabla>& tablas);

// Each feature folder registers its tables once, from a static object of its
// own; the number orders the folders (the subsystem's number). filas, when
// given, adds the rows every file must hold in those tables when missing.
class Registro {
public:
    using Declaracion = QList<Tabla> (*)();
    using Relleno = void (*)(Database&);
    Registro(int orden, Base base, Declaracion tablas, Relleno filas = nullptr);
};

// Brings a file of that database up to date, as every start does: the tables
// and indexes it lacks, then the rows the folders require, in one write lock
// so two starts never both add the same table. Returns the unique indexes
// left out, as asegurar. Throws DbError.
QStringList actualizar(Database& db, Base base);

// Every registered table of each database.
QList<Tabla> tablasPrincipal();
QList<Tabla> tablasImpresion();
// The declaration of a registered table, by name without regard to case.
// Throws DbError when no folder declares it.
const Tabla& tabla(const QString& nombre);

}
