/*
 * Tracks, for each row key and column, the value loaded as stored, the value as shown, and the
 * current value, so a save can tell which cells changed. cargada and cargadas record loads; actual
 * and actuales record edits; guardar re-reads the changed cells inside a transaction and writes
 * the ones nobody else touched. It writes through the Escritura callback or Fila::modificarPor.
 * Other workstations' values are adopted at once or after commit. Written values become the new
 * loaded state only once a guarded afterCommit hook runs.
 */
#include "common/datos/Cambios.h"

#include "common/datos/Database.h"
#include "common/datos/Recordset.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Rows are keyed by their text form, so an int 5 and the text "5" name the same row.
QString claveTexto(const QVariant& fila)
{
    return fila.toString();
}

QString comparable(const QVariant& v)
{
    // Going through toStorage makes true equal 1 and a QDate equal its ISO text; a null value
    // becomes a null QString, which Qt compares equal to empty text.
    const QVariant s = Database::toStorage(v);
    return s.isNull() ? QString() : s.toString();
}

// A value as the user reads it: a stored date in the program's dates.
QString legible(const QVariant& v)
{
    // Only text of exactly the yyyy-mm-dd shape is reformatted; anything else, or an impossible
    // date, is shown as stored.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString texto = comparable(v);
    if (!iso.match(texto).hasMatch())
        return texto;
    const QDate fecha = QDate::fromString(texto, Qt::ISODate);
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : texto;
}

}

Cambios::Cambios(const QString& tabla, const QString& clave) : tabla_(tabla), clave_(clave) {}

bool Cambios::iguales(const QVariant& a, const QVariant& b)
{
    return comparable(a) == comparable(b);
}

QString Cambios::detalle(const QList<Conflicto>& conflictos,
                         const std::function<QString(const QVariant& fila)>& nombreFila,
                         const std::function<QString(const QString& columna)>& nombreColumna)
{
    // A message box taller than the screen would hide its own button.
    constexpr int Listados = 8;
    QStringList lineas;
    // Example: with 11 conflicts, mid lists the first 8, and the next line reads "Y 3 datos más…".
    for (const Conflicto& c : conflictos.mid(0, Listados))
        lineas << QStringLiteral("%1 - %2: la otra terminal guardó \"%3\"; en esta figura \"%4\".")
                      .arg(nombreFila(c.fila), nombreColumna(c.columna), legible(c.otro), legible(c.suyo));
    if (conflictos.size() > Listados)
        lineas << QStringLiteral("Y %1 datos más en la misma situación.").arg(conflictos.size() - Listados);
    return lineas.join(QLatin1Char('\n'));
}

void Cambios::vaciar()
{
    filas_.clear();
    celdas_.clear();
}

// Creates the row and the cell on first use. A new row is appended to filas_, so guardar walks
// rows in the order they were first seen. The returned reference is only used before the next
// insertion.
Cambios::Celda& Cambios::celda(const QVariant& fila, const QString& columna)
{
    const QString k = claveTexto(fila);
    auto it = celdas_.find(k);
    if (it == celdas_.end()) {
        filas_ << fila;
        it = celdas_.insert(k, {});
    }
    for (Celda& c : *it) {
        if (c.columna == columna)
            return c;
    }
    // A new cell starts with no value of any kind and without a current value, so it counts as
    // unchanged.
    it->append(Celda{columna, {}, {}, {}, false});
    return it->last();
}

void Cambios::cargada(const QVariant& fila, const QString& columna, const QVariant& almacenado)
{
    cargada(fila, columna, almacenado, almacenado);
}

void Cambios::cargada(const QVariant& fila, const QString& columna, const QVariant& almacenado,
                      const QVariant& mostrado)
{
    Celda& c = celda(fila, columna);
    c.almacenado = almacenado;
    c.mostrado = mostrado;
    // Reloading discards any earlier edit, so the cell counts as unchanged until actual is called
    // again.
    c.actual = QVariant();
    c.conActual = false;
}

void Cambios::cargadas(const QVariant& fila, const Valores& almacenados, const Valores& mostrados)
{
    // Columns are matched case-insensitively, and the last match wins. A shown column with no
    // stored counterpart gets a null stored value; stored columns that are not shown are ignored.
    for (const auto& m : mostrados) {
        QVariant almacenado;
        for (const auto& a : almacenados) {
            if (a.first.compare(m.first, Qt::CaseInsensitive) == 0)
                almacenado = a.second;
        }
        cargada(fila, m.first, almacenado, m.second);
    }
}

bool Cambios::tiene(const QVariant& fila) const
{
    return celdas_.contains(claveTexto(fila));
}

void Cambios::actual(const QVariant& fila, const QString& columna, const QVariant& valor)
{
    Celda& c = celda(fila, columna);
    c.actual = valor;
    c.conActual = true;
}

void Cambios::actuales(const QVariant& fila, const Valores& valores)
{
    for (const auto& v : valores)
        actual(fila, v.first, v.second);
}

void Cambios::escritos(const QVariant& fila, const Valores& valores)
{
    // Only updates cells already known, matching column names exactly; an unknown row is ignored.
    const auto celdas = celdas_.find(claveTexto(fila));
    if (celdas == celdas_.end())
        return;
    for (const auto& v : valores) {
        for (Celda& c : *celdas) {
            if (c.columna == v.first) {
                c.almacenado = v.second;
                c.mostrado = v.second;
            }
        }
    }
}

Cambios::Resultado Cambios::guardar(Database& db, SiHayConflicto modo, const Escritura& escribir)
{
    Resultado r;
    QList<Pendiente> pendientes;
    // What is stored now, per conflicting cell, to count as loaded afterwards.
    QHash<QString, QHash<QString, QVariant>> otros;

    // The transaction takes the write lock first, so nothing changes between
    // the comparison and the write.
    Transaction t(db);
    for (const QVariant& fila : std::as_const(filas_)) {
        QStringList citadas;
        // The select names only the changed columns; a row with none is skipped without a query.
        for (const Celda& c : std::as_const(celdas_[claveTexto(fila)])) {
            if (c.cambiada())
                citadas << Database::quoted(c.columna);
        }
        if (citadas.isEmpty())
            continue;
        Recordset rs(db);
        rs.openQuery(QStringLiteral("select %1 from %2 where %3 = ?")
                         .arg(citadas.join(QStringLiteral(", ")), Database::quoted(tabla_), Database::quoted(clave_)),
                     {fila});
        // A row that no longer exists is reported as deleted, neither written nor counted as a
        // conflict.
        if (rs.eof()) {
            r.borradas << fila;
            continue;
        }
        Pendiente p{fila, {}};
        for (const Celda& c : std::as_const(celdas_[claveTexto(fila)])) {
            if (!c.cambiada())
                continue;
            const QVariant ahora = rs.field(c.columna).value();
            // A conflict needs the stored value to differ from both the loaded value and ours.
            // Example: loaded "A", ours "B", stored now "C" → conflict; stored now "B" → written
            // again, no conflict.
            if (!iguales(ahora, c.almacenado) && !iguales(ahora, c.actual)) {
                r.conflictos << Conflicto{fila, c.columna, c.actual, ahora};
                otros[claveTexto(fila)].insert(c.columna, ahora);
            } else {
                p.valores << qMakePair(c.columna, c.actual);
            }
        }
        if (!p.valores.isEmpty())
            pendientes << p;
    }
    // GuardarElResto writes the cells without conflicts even when others conflict; NoGuardarNada
    // then writes none.
    const bool escribe = r.conflictos.isEmpty() || modo == SiHayConflicto::GuardarElResto;
    if (escribe) {
        for (const Pendiente& p : std::as_const(pendientes)) {
            // Only rows the writer reports as rewritten (n > 0) are counted.
            const int n = escribir ? escribir(db, p.fila, p.valores)
                                   : Fila::modificarPor(db, tabla_, clave_, p.fila, p.valores);
            if (n > 0)
                ++r.escritas;
        }
    }
    // What was written counts as loaded once it is committed; the other
    // workstation's values once the user is told of them: at once when this
    // save writes nothing, else after the commit, which may be refused.
    const bool escrito = escribe && !pendientes.isEmpty();
    auto adoptarOtros = [this, otros] {
        for (auto it = otros.cbegin(); it != otros.cend(); ++it) {
            for (Celda& c : celdas_[it.key()]) {
                if (it->contains(c.columna))
                    c.almacenado = it->value(c.columna);
            }
        }
    };
    if (escrito) {
        // The transaction is still open, so the hook is queued. guardia_.guard skips it if this
        // object is gone by commit time, and a rollback of its level drops it.
        db.afterCommit(guardia_.guard([this, pendientes, adoptarOtros] {
            adoptarOtros();
            for (const Pendiente& p : pendientes)
                escritos(p.fila, p.valores);
        }));
    } else {
        adoptarOtros();
    }
    // If the commit throws, the Transaction destructor rolls back and the queued hook never runs,
    // leaving the cells to be written again.
    t.commit();
    return r;
}
