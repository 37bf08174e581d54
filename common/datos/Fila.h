#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class Database;
class Recordset;

// The values of one row, column by column, by the columns' names.
using Valores = QList<QPair<QString, QVariant>>;
// The value given for that column; null when none is.
QVariant valorDe(const Valores& valores, const QString& columna);

// One row of a table keyed by its counter column "id", written with one
// statement by its key in a transaction of its own (a savepoint inside the
// caller's): adding a row never reads the table. Every verb throws DbError
// when the database refuses.
namespace Fila {

// Opens the row with that id; false when it no longer exists.
bool abrir(Recordset& rs, const QString& tabla, qint64 id);
// Adds the row and returns its new id.
qint64 agregar(Database& db, const QString& tabla, const Valores& valores);
// Rewrites the given columns of the row; false, and nothing written, when the
// row no longer exists.
bool modificar(Database& db, const QString& tabla, qint64 id, const Valores& valores);
// Rewrites the given columns of every row whose column clave holds valorClave
// and returns how many rows it changed.
int modificarPor(Database& db, const QString& tabla, const QString& clave, const QVariant& valorClave,
                 const Valores& valores);
// Rewrites the given columns of every row meeting the condition, a where
// clause with its values bound; returns how many rows it rewrote. For the
// rows of a table that has no key of its own.
int modificarDonde(Database& db, const QString& tabla, const Valores& valores, const QString& condicion,
                   const QVariantList& parametros);
// Deletes the row; false when it was already gone.
bool eliminar(Database& db, const QString& tabla, qint64 id);

}
