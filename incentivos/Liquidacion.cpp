/*
 * Settles a month's incentive roster into liquidaciones and copies the settled rows into the print
 * database's registros for the receipts. liquidar reads every docentealiq row, deletes the month's
 * old rows and inserts one row per roster row, all inside one transaction. llenarRecibos reads the
 * month's rows with PorMes and writes each one, column by column, into registros. Both pass every
 * row through importeLiquidable, which throws DbError for a stored amount that Moneda::cabe
 * rejects.
 */
#include "incentivos/Liquidacion.h"

#include "common/Fechas.h"
#include "common/Moneda.h"
#include "common/datos/Database.h"
#include "common/datos/DbError.h"
#include "common/datos/Esquema.h"
#include "common/datos/Fila.h"
#include "common/datos/Recordset.h"
#include "incentivos/ImporteEnLetras.h"

namespace {

const QString PorMes = QStringLiteral("select * from liquidaciones where periodoLiquidado = ?");

// The teacher file keeps a section as its letter and name ("S | Secundaria
// Superior"); a receipt names it. A typed section prints as typed.
QString nombreSeccion(const QString& seccion)
{
    const QLatin1String barra(" | ");
    const int i = seccion.indexOf(barra);
    // "S | Secundaria Superior" gives "Secundaria Superior"; text without " | " comes back
    // unchanged.
    return i < 0 ? seccion : seccion.mid(i + barra.size());
}

// The row's amount. One past what the file keeps exactly is neither settled
// nor printed, its figure and its words would not agree: the whole run is
// refused, naming the teacher.
std::optional<Moneda::Importe> importeLiquidable(Recordset& rs, int monto)
{
    const auto importe = Moneda::importeGuardado(rs.field(monto).value());
    // A row whose amount is absent returns no value and is not refused; only a present amount that
    // does not fit throws.
    if (importe && !Moneda::cabe(*importe))
        throw DbError::delPrograma(QStringLiteral("El monto de %1, %2, %3.")
                                       .arg(rs.field(QStringLiteral("nombrescompletos")).toText(),
                                            Moneda::formatoMoneda(*importe), Moneda::excedeMaximo(*importe < 0)));
    return importe;
}

}

namespace Liquidacion {

QDate periodo(const QDate& fecha)
{
    // 2026-02-17 becomes 2026-02-01, the key every month is stored under.
    return QDate(fecha.year(), fecha.month(), 1);
}

QString textoMes(const QDate& fecha)
{
    return NombreMes(fecha.month()) + QStringLiteral(" / ") + QString::number(fecha.year());
}

bool liquidado(Database& db, const QDate& periodo)
{
    Recordset rs(db);
    // One row is enough to answer, so the query stops at the first match.
    rs.openQuery(QStringLiteral("select 1 from liquidaciones where periodoLiquidado = ? limit 1"), {periodo});
    return !rs.eof();
}

int liquidar(Database& db, const QDate& periodo, const QDate& fecha, const QString& domicilio, const Avance& avance)
{
    const Tabla& roster = Esquema::tabla(QStringLiteral("docentealiq"));
    const int monto = roster.indice(QStringLiteral("monto"));
    Recordset rs(db);
    rs.openQuery(QStringLiteral("select * from docentealiq"));
    // The count is taken before the loop so each progress call can report a fixed total.
    const int total = rs.recordCount();
    // The delete runs inside the transaction, and commit comes only after the loop, so an
    // exception from any row skips the commit.
    Transaction transaccion(db);
    db.exec(QStringLiteral("delete from liquidaciones where periodoLiquidado = ?"), {periodo});
    int hechos = 0;
    for (; !rs.eof(); rs.moveNext()) {
        Valores fila;
        for (int i = 0; i < roster.columnas.size(); ++i) {
            // The amount column is skipped here and added once below, in the stored form built
            // from the checked amount.
            if (i != monto)
                fila << qMakePair(roster.columnas.at(i).nombre, rs.field(roster.columnas.at(i).nombre).value());
        }
        // A roster row without amount is settled with no amount and no words.
        const auto importe = importeLiquidable(rs, monto);
        fila << qMakePair(roster.columnas.at(monto).nombre,
                          importe ? Moneda::valorGuardado(*importe) : QVariant())
             << qMakePair(QStringLiteral("periodoLiquidado"), QVariant(periodo))
             << qMakePair(QStringLiteral("fechaliquidacion"), QVariant(fecha))
             << qMakePair(QStringLiteral("montoletras"), QVariant(importe ? ImporteEnLetras(*importe) : QString()))
             << qMakePair(QStringLiteral("domicilioinst"), QVariant(domicilio));
        Fila::agregar(db, QStringLiteral("liquidaciones"), fila);
        // The callback is optional; with 40 roster rows it is called with (1, 40) up to (40, 40).
        if (avance)
            avance(++hechos, total);
    }
    transaccion.commit();
    return hechos;
}

void llenarRecibos(Database& principal, Database& impresion, const QDate& periodo)
{
    const Tabla& settled = Esquema::tabla(QStringLiteral("liquidaciones"));
    const Tabla& recibos = Esquema::tabla(QStringLiteral("registros"));
    const int mes = settled.indice(QStringLiteral("periodoLiquidado"));
    const int seccion = settled.indice(QStringLiteral("seccion"));
    const int monto = settled.indice(QStringLiteral("monto"));
    // registros is emptied first, so after a full run it holds only this month's receipts.
    impresion.exec(QStringLiteral("delete from registros"));
    Recordset rs(principal);
    rs.openQuery(PorMes, {periodo});
    for (; !rs.eof(); rs.moveNext()) {
        // The returned amount is not used; the call is there only to refuse a row whose amount
        // does not fit.
        importeLiquidable(rs, monto);
        Valores fila;
        for (int n = 0; n < settled.columnas.size(); ++n) {
            QVariant valor = rs.field(settled.columnas.at(n).nombre).value();
            // The month column gets the month in words, e.g. "Marzo / 2012", instead of the stored
            // date.
            if (n == mes)
                valor = textoMes(periodo);
            else if (n == seccion)
                valor = nombreSeccion(valor.toString());
            // Settled column n fills registros column n+1, so registros must list the settled
            // columns in the same order, after one extra leading column that gets no value here.
            fila << qMakePair(recibos.columnas.at(n + 1).nombre, valor);
        }
        Fila::agregar(impresion, recibos.nombre, fila);
    }
}

}
