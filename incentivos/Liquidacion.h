#pragma once

#include <QDate>
#include <QString>

#include <functional>

class Database;

// The monthly settlement of the incentive roster and the receipts printed
// from it. A month is stored and looked up as the date of its first day.
namespace Liquidacion {

// The month a picker's date falls in, as its first day.
QDate periodo(const QDate& fecha);
// "Marzo / 2012": the month as the receipts and the settled list show it.
QString textoMes(const QDate& fecha);
// Whether the month has settled rows.
bool liquidado(Database& db, const QDate& periodo);
// Called after each settled teacher with how many are done of how many.
using Avance = std::function<void(int hechos, int total)>;
// Replaces the month's rows with one per roster row, all in one transaction:
// the old rows go only when every new one is written. Returns how many rows
// were written. Throws DbError, with the month left as it was, also when a
// roster amount is past Moneda::Maximo.
int liquidar(Database& db, const QDate& periodo, const QDate& fecha, const QString& domicilio,
             const Avance& avance = {});
// Empties registros in the print database and writes one receipt per settled
// row of the month, read from the main database: its values as stored (the
// template formats them), the month in words and the section by its name.
// Throws DbError when a settled amount is past Moneda::Maximo.
void llenarRecibos(Database& principal, Database& impresion, const QDate& periodo);

}
