/*
 * Generic row verbs over tables keyed by id, built from column–value pairs. The pairs give both
 * the quoted column list and, through soloValores, the bound values in the same order. Each write
 * runs in its own Transaction, which becomes a savepoint when the caller already has one open.
 */
#include "common/datos/Fila.h"

#include "common/datos/Database.h"
#include "common/datos/Recordset.h"

#include <QStringList>

// Exact, case-sensitive match on the first pair with that name; an absent column gives an invalid
// QVariant.
QVariant valorDe(const Valores& valores, const QString& columna)
{
    for (const auto& [nombre, valor] : valores) {
        if (nombre == columna)
            return valor;
    }
    return {};
}

namespace Fila {
namespace {

QVariantList soloValores(const Valores& valores)
{
    QVariantList lista;
    for (const auto& v : valores)
        lista << v.second;
    return lista;
}

}

bool abrir(Recordset& rs, const QString& tabla, qint64 id)
{
    // True when the id found a row; rs stays open on it for the caller to read.
    rs.openQuery(QStringLiteral("select * from %1 where id = ?").arg(Database::quoted(tabla)), {id});
    return !rs.eof();
}

qint64 agregar(Database& db, const QString& tabla, const Valores& valores)
{
    QStringList columnas;
    QStringList marcas;
    for (const auto& v : valores) {
        columnas << Database::quoted(v.first);
        marcas << QStringLiteral("?");
    }
    // No pairs gives an insert of one row with every column at its default.
    const QString sql = valores.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Database::quoted(tabla))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(Database::quoted(tabla), columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
    Transaction t(db);
    db.exec(sql, soloValores(valores));
    // Read inside the same scope, before commit, so the key is the one this insert added.
    const qint64 id = db.lastInsertId();
    t.commit();
    return id;
}

bool modificar(Database& db, const QString& tabla, qint64 id, const Valores& valores)
{
    return modificarPor(db, tabla, QStringLiteral("id"), id, valores) > 0;
}

int modificarPor(Database& db, const QString& tabla, const QString& clave, const QVariant& valorClave,
                 const Valores& valores)
{
    // Nothing to set still tells whether the row is there.
    const Valores v = valores.isEmpty() ? Valores{qMakePair(clave, valorClave)} : valores;
    // modificar(db, "Alumnos", 7, {}) sends UPDATE Alumnos SET id = ? WHERE id = ? bound to 7 and
    // 7, and returns 1 when row 7 exists.
    return modificarDonde(db, tabla, v, Database::quoted(clave) + QStringLiteral(" = ?"), {valorClave});
}

int modificarDonde(Database& db, const QString& tabla, const Valores& valores, const QString& condicion,
                   const QVariantList& parametros)
{
    QStringList asignaciones;
    for (const auto& v : valores)
        asignaciones << Database::quoted(v.first) + QStringLiteral(" = ?");
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(Database::quoted(tabla), asignaciones.join(QLatin1Char(',')), condicion);
    Transaction t(db);
    // The set values bind first and the condition's parameters after, matching the placeholders of
    // SET and then WHERE; condicion is pasted in as SQL text.
    const int cambiadas = db.exec(sql, soloValores(valores) << parametros);
    t.commit();
    return cambiadas;
}

bool eliminar(Database& db, const QString& tabla, qint64 id)
{
    Transaction t(db);
    // A missing id deletes nothing and gives false, without an error.
    const int borradas = db.exec(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(Database::quoted(tabla)), {id});
    t.commit();
    return borradas > 0;
}

}
