#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Currency amounts of the incentive, read and written with the program's
// regional settings (Argentina: "$", "." grouping digits, "," before the
// decimals). An amount is a whole number of ten-thousandths of a peso, as the
// database's currency type kept it, so sums and conversions are exact; it is
// never carried in binary floating point. Later screens use these for every
// amount they show, take or store: the lists show formatoMoneda(), the boxes
// a person edits show textoImporte(), the columns take valorGuardado() and
// give back importeGuardado(); a box typed into is checked by
// Controles::importeTecleado().
namespace Moneda {

using Importe = qint64;
constexpr Importe Escala = 10000;

// The amount a text reads as: sign, "$", digit grouping and the decimal comma
// are allowed ("$ 1.234,50", "-1234,5", "1.500"); decimals past the fourth
// round half away from zero. None when the text reads as no number.
std::optional<Importe> leerImporte(const QString& texto);
// The amount as a box shows it: decimal comma, no grouping, no symbol, no
// trailing zeros ("1500", "1234,5").
QString textoImporte(Importe importe);
// The amount as a list shows it: "$ 1.234,50".
QString formatoMoneda(Importe importe);
// The amount in whole pesos and cents, grouped, without symbol: "1.234,50".
QString formatoPesos(Importe importe);
// What a currency column stores: a whole number when the amount has no
// decimals, else its decimal text ("1234.5").
QVariant valorGuardado(Importe importe);
// The amount a currency column holds; none for Null or a value that is no
// number.
std::optional<Importe> importeGuardado(const QVariant& valor);
}
