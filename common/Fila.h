#pragma once

#include <QString>

#include <functional>
#include <optional>

class Database;
class ListaReporte;
class DbError;
class Recordset;

// One row of a table keyed by its counter column "id", written or deleted in
// a transaction of its own so nothing half-done is left behind.
namespace Fila {

// Opens the row with that id; false when it no longer exists. Throws DbError.
bool abrir(Recordset& rs, const QString& tabla, int id);

// Adds a row (no id) or rewrites the row with that id, with escribir setting
// its fields. False, and nothing written, when that row no longer exists;
// throws DbError when the database refuses the row.
bool guardar(Database& db, const QString& tabla, std::optional<int> id,
             const std::function<void(Recordset&)>& escribir);

// Deletes the row with that id (nothing to do when it is already gone).
// Throws DbError.
void eliminar(Database& db, const QString& tabla, int id);

// What deleting the selected row of a list says.
struct TextosBorrado {
    QString listaVacia;
    QString ninguna;    // rows, but none selected
    QString pregunta;   // the row's name follows after two line breaks
    QString tituloPregunta;
    QString borrada;
};

// Deletes the row selected in a list (sub-item 1 its id, 2 its name) from its
// table once the user says Yes, then takes it out of the list. True when deleted.
bool borrarElegida(ListaReporte* lista, Database& db, const QString& tabla, const TextosBorrado& textos);

// Tells the user that the database refused an operation, with its own text.
void mostrarError(const DbError& error);

}
