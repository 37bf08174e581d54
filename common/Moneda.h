#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

// Currency amounts of the incentive, read and written with the program's
// regional settings (Argentina: "$", "." grouping digits, "," before the
// decimals). An amount is a whole number of ten-thousandths of a peso, as the
// database's currency type kept it, so sums and conversions are exact; it is
// never carried in binary floating point. Later screens use these for every
// amount they show, take or store: the lists show formatoMoneda(), the boxes
// a person edits show textoImporte(), the columns take valorGuardado() and
// give back importeGuardado(); a box typed into is checked by
// Controles::importeTecleado(). Only amounts within Maximo are written.
namespace Moneda {

using Importe = qint64;
constexpr Importe Escala = 10000;

// The largest amount, either sign, the currency columns give back exactly.
// SQLite keeps an amount with decimals as a REAL, sure of 15 significant
// digits only; with the four decimals an amount may carry that leaves eleven
// for the pesos. The limit is the last whole cent below that, so the money
// format shows it as it is: 99.999.999.999,99.
constexpr Importe Maximo = 99'999'999'999 * Escala + 99 * (Escala / 100);
// Whether the file keeps the amount exactly.
constexpr bool cabe(Importe importe)
{
    return importe >= -Maximo && importe <= Maximo;
}
// Why an amount past Maximo is refused, after what it is: "es un importe
// demasiado grande; el mayor que admite es $ 99.999.999.999,99".
QString excedeMaximo(bool negativo);

// A text read as an amount: sign, "$", digit grouping and the decimal comma
// are allowed ("$ 1.234,50", "-1234,5", "1.500"); decimals past the fourth
// round half away from zero. A text written as a number but too large for
// any amount the program counts has no amount and is still a number.
struct Lectura {
    std::optional<Importe> importe;
    bool numero = false;
    bool negativo = false;
};
Lectura leer(const QString& texto);
// The amount a text reads as; none when it reads as no number or as one too
// large for any amount.
std::optional<Importe> leerImporte(const QString& texto);
// The sum of the amounts there are; none when there is none.
std::optional<Importe> suma(std::initializer_list<std::optional<Importe>> importes);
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
