/*
 * Opens, writes and deletes single rows by id through a Recordset, each inside a Transaction. It
 * also deletes the row selected in a list once the user confirms, and shows refused operations.
 */
#include "common/Fila.h"

#include "common/Database.h"
#include "common/ListaReporte.h"
#include "common/MsgBox.h"
#include "common/Recordset.h"

namespace Fila {

bool abrir(Recordset& rs, const QString& tabla, int id)
{
    rs.openQuery(QStringLiteral("select * from %1 where id = ?").arg(Database::quoted(tabla)), {id});
    return !rs.eof();
}

bool guardar(Database& db, const QString& tabla, std::optional<int> id,
             const std::function<void(Recordset&)>& escribir)
{
    Transaction t(db);
    Recordset rs(db);
    if (id) {
        if (!abrir(rs, tabla, *id))
            return false;
        rs.edit();
    } else {
        rs.openTable(tabla);
        rs.addNew();
    }
    // If escribir or update throws, the exception leaves before commit.
    escribir(rs);
    rs.update();
    t.commit();
    return true;
}

void eliminar(Database& db, const QString& tabla, int id)
{
    Transaction t(db);
    Recordset rs(db);
    if (abrir(rs, tabla, id))
        rs.remove();
    t.commit();
}

bool borrarElegida(ListaReporte* lista, Database& db, const QString& tabla, const TextosBorrado& textos)
{
    QTreeWidgetItem* fila = lista->elegida(textos.listaVacia, textos.ninguna);
    if (!fila)
        return false;
    if (MsgBox(textos.pregunta + QStringLiteral("\n\n") + fila->text(2), QMessageBox::Warning,
               QMessageBox::Yes | QMessageBox::No, textos.tituloPregunta)
        != QMessageBox::Yes)
        return false;
    try {
        // The id is read from the text of column 1; a text that is not a number reads as 0.
        eliminar(db, tabla, fila->text(1).toInt());
    } catch (const DbError& e) {
        mostrarError(e);
        return false;
    }
    // The list changes only after the delete has succeeded.
    lista->quitarSeleccionada();
    MsgBox(textos.borrada, QMessageBox::Information);
    return true;
}

void mostrarError(const DbError& error)
{
    MsgBox(QStringLiteral("La base de datos no aceptó la operación; no se ha hecho ningún cambio.\n\n")
               + error.text(),
           QMessageBox::Critical, QMessageBox::Ok, QStringLiteral("Atención"));
}

}
