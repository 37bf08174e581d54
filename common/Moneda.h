#pragma once

#include <QString>
#include <QVariant>

// Currency amounts of the incentive, read and written with the program's
// regional settings (Argentina: "$", "." grouping digits, "," before the
// decimals). Amounts are kept to four decimals, as the database's currency
// type did. Later screens use these three for every amount they show or take:
// the lists show formatoMoneda(), the boxes a person edits show textoImporte().
namespace Moneda {

// The amount a text reads as: sign, "$", digit grouping and the decimal comma
// are allowed ("$ 1.234,50", "-1234,5", "1.500"). An empty value when the text
// reads as no number.
QVariant leerImporte(const QString& texto);
// The amount as a box shows it: decimal comma, no grouping, no symbol, no
// trailing zeros ("1500", "1234,5").
QString textoImporte(double importe);
// The amount as a list shows it: "$ 1.234,50".
QString formatoMoneda(double importe);

}
