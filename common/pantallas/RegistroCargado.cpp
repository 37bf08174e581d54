/*
 * Keeps, for one row of one table, two lists of column and value pairs: what the database held at
 * the load (almacenados_) and what the boxes showed then (mostrados_). guardar hands both lists
 * and the current values to Cambios, which writes only the changed fields and writes nothing when
 * another PC changed one of them. After a refusal, the other PC's values are folded into the load
 * state so the next save goes through. After a write, the written fields are read back and applied
 * only once the transaction commits, through callbacks wrapped by guardia_. The aviso and
 * guardarORechazar overloads turn a result into the message the screen shows.
 */
#include "common/pantallas/RegistroCargado.h"

#include "common/datos/Database.h"
#include "common/datos/Recordset.h"

#include <algorithm>

RegistroCargado::RegistroCargado(const QString& tabla, const QString& clave) : tabla_(tabla), clave_(clave) {}

// Only the columns listed in mostrados are read from rs, so a column the screen does not show is
// never part of the load state.
void RegistroCargado::cargar(Recordset& rs, const Valores& mostrados)
{
    almacenados_.clear();
    for (const auto& m : mostrados)
        almacenados_ << qMakePair(m.first, rs.field(m.first).value());
    mostrados_ = mostrados;
}

void RegistroCargado::cargar(const Valores& almacenados, const Valores& mostrados)
{
    almacenados_ = almacenados;
    mostrados_ = mostrados;
}

// Removing any earlier pair first keeps one pair per column; the column's pair moves to the end of
// the list.
void RegistroCargado::fijarAlmacenado(const QString& columna, const QVariant& valor)
{
    almacenados_.removeIf([&](const auto& v) { return v.first == columna; });
    almacenados_ << qMakePair(columna, valor);
}

// Each value is compared, through Cambios::iguales, with the value shown for the same column at
// the load, not with what is stored.
Valores RegistroCargado::cambiados(const Valores& valores) const
{
    Valores cambiados;
    for (const auto& v : valores) {
        if (!Cambios::iguales(v.second, valorDe(mostrados_, v.first)))
            cambiados << v;
    }
    return cambiados;
}

// Only the first row matching the key is read; with no row (eof) every requested column comes back
// as a null QVariant instead of failing.
Valores RegistroCargado::leer(Database& db, const QVariant& clave, const Valores& columnas) const
{
    Recordset rs(db);
    rs.openQuery(QStringLiteral("select * from %1 where %2 = ?").arg(Database::quoted(tabla_), Database::quoted(clave_)),
                 {clave});
    Valores leidos;
    for (const auto& c : columnas)
        leidos << qMakePair(c.first, rs.eof() ? QVariant() : rs.field(c.first).value());
    return leidos;
}

// Only the columns just written are replaced, in both lists; columns that were not written keep
// what the load gave them.
void RegistroCargado::escritos(const Valores& almacenados, const Valores& mostrados)
{
    for (const auto& a : almacenados)
        fijarAlmacenado(a.first, a.second);
    for (const auto& m : mostrados) {
        mostrados_.removeIf([&](const auto& v) { return v.first == m.first; });
        mostrados_ << m;
    }
}

void RegistroCargado::cargarNinguno(const Valores& mostrados)
{
    almacenados_.clear();
    mostrados_ = mostrados;
}

// The row is read now, inside the caller's transaction, but the load state changes only after the
// commit, so a rollback leaves the screen's earlier load in place.
void RegistroCargado::escrito(Database& db, const QVariant& clave, const Valores& mostrados)
{
    const Valores almacenados = leer(db, clave, mostrados);
    db.afterCommit(guardia_.guard([this, almacenados, mostrados] { cargar(almacenados, mostrados); }));
}

Cambios::Resultado RegistroCargado::guardar(Database& db, const QVariant& clave, const Valores& valores)
{
    Transaction t(db);
    Cambios cambios(tabla_, clave_);
    // Cambios receives the state at the load and the current values for the same key; with
    // NoGuardarNada, a single conflict leaves every field unwritten.
    cambios.cargadas(clave, almacenados_, mostrados_);
    cambios.actuales(clave, valores);
    Cambios::Resultado r = cambios.guardar(db, Cambios::SiHayConflicto::NoGuardarNada);
    // With nothing changed no row was read: a row deleted meanwhile is told all the same.
    if (r.escritas == 0 && r.conflictos.isEmpty() && r.borradas.isEmpty() && !existe(db, clave))
        r.borradas << clave;
    // A field the load did not show counts as shown with the value the save compared.
    for (const Cambios::Conflicto& c : r.conflictos) {
        if (std::none_of(mostrados_.cbegin(), mostrados_.cend(), [&](const auto& m) { return m.first == c.columna; }))
            mostrados_ << qMakePair(c.columna, QVariant());
        // Storing the other PC's value as the loaded one is what lets a second save pass the
        // conflict check and replace it.
        fijarAlmacenado(c.columna, c.otro);
    }
    // Written, the fields this PC saved count as loaded as the file holds
    // them, once committed, for a screen that stays open.
    if (r.conflictos.isEmpty() && r.borradas.isEmpty()) {
        const Valores escritos = cambiados(valores);
        // The key column may itself be among the changed fields; the row is then read under its
        // new key. For example, with clave 10 and valores changing the key column to 12, the row
        // is read at 12.
        const QVariant ahora = valorDe(escritos, clave_).isValid() ? valorDe(escritos, clave_) : clave;
        const Valores almacenados = leer(db, ahora, escritos);
        // this-> is needed because the local list escritos hides the member function of the same
        // name inside the lambda.
        db.afterCommit(guardia_.guard([this, almacenados, escritos] { this->escritos(almacenados, escritos); }));
    }
    // The commit runs after a refusal too; nothing was written then, and only the callbacks
    // registered above wait for the outermost commit.
    t.commit();
    return r;
}

bool RegistroCargado::existe(Database& db, const QVariant& clave) const
{
    Recordset rs(db);
    rs.openQuery(QStringLiteral("select 1 from %1 where %2 = ?").arg(Database::quoted(tabla_), Database::quoted(clave_)),
                 {clave});
    return !rs.eof();
}

// Columns are matched to bindings case-insensitively, and the first binding that matches wins; for
// example, "APELLIDO" finds a binding on "apellido", and a column with no binding is shown by its
// own name.
RegistroCargado::NombreCampo RegistroCargado::leyendas(const QList<Enlace>& enlaces)
{
    return [enlaces](const QString& columna) {
        for (const Enlace& e : enlaces) {
            if (e.columna().compare(columna, Qt::CaseInsensitive) == 0)
                return e.leyenda();
        }
        return columna;
    };
}

QString RegistroCargado::aviso(const Cambios::Resultado& r, const QString& quien, const QList<Enlace>& enlaces)
{
    return aviso(r, quien, leyendas(enlaces));
}

QString RegistroCargado::aviso(const Cambios::Resultado& r, const QString& quien, const NombreCampo& nombre)
{
    // The single name of the record is used for every conflicting row, whatever its key.
    return aviso(r, [&](const QVariant&) { return quien; }, nombre);
}

QString RegistroCargado::aviso(const Cambios::Resultado& r,
                               const std::function<QString(const QVariant& fila)>& nombreFila,
                               const NombreCampo& nombre)
{
    // Cambios::detalle writes the conflicting fields, each under its row's name and its field's
    // name, between the fixed opening and closing sentences.
    const QString detalle = Cambios::detalle(r.conflictos, nombreFila, nombre);
    return QStringLiteral("No se ha guardado ningún cambio: otra terminal modificó estos datos después de que se "
                          "cargaron en esta:\n")
        + detalle
        + QStringLiteral("\nSi guarda de nuevo, los valores de esta terminal reemplazarán a los de la otra; si "
                         "cancela, vuelva a seleccionarlo para ver los de la otra.");
}

QString RegistroCargado::guardarORechazar(Database& db, const QVariant& clave, const Valores& valores,
                                          const QString& quien, const QList<Enlace>& enlaces, const QString& sinFila)
{
    return guardarORechazar(db, clave, valores, quien, leyendas(enlaces), sinFila);
}

QString RegistroCargado::guardarORechazar(Database& db, const QVariant& clave, const Valores& valores,
                                          const QString& quien, const NombreCampo& nombre, const QString& sinFila)
{
    // A row that is gone takes precedence over conflicts: the caller gets sinFila even if
    // conflicts were also found.
    const Cambios::Resultado r = guardar(db, clave, valores);
    if (!r.borradas.isEmpty())
        return sinFila;
    return r.conflictos.isEmpty() ? QString() : aviso(r, quien, nombre);
}
