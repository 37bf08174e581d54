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
    bool filaUnica = false;     // created with its one row already in place
};

namespace Esquema {

QString tipoSql(Tipo tipo);
QString columnaSql(const Columna& columna);
// Creates the tables that are missing, columns in the given order; never
// drops or reorders anything. Throws DbError.
void asegurar(Database& db, const QList<Tabla>& tablas);

// Every table of each database, in one place per database.
QList<Tabla> tablasPrincipal();
QList<Tabla> tablasImpresion();

}

// The tables each subsystem keeps, declared beside its screens.
namespace Tablas {
QList<Tabla> shell();
QList<Tabla> mantenimiento();
QList<Tabla> institucion();
QList<Tabla> impresionShell();
}
