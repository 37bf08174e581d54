#pragma once

#include <QString>

// The averages of the grade grid and the carry of the passing ones into the
// final grade. Grades are read as in Argentina: the comma is the decimal
// separator, and a full stop typed by the secretary is a decimal point too.
namespace Promedios {

// The grades a reader takes: from desde up to, not including, hasta.
struct Rango {
    double desde;
    double hasta;
};
// The grade grid, its averages and pass marks and the exam record take any
// grade written with one or two digits, 11 and above included.
inline constexpr Rango RangoGrilla{0, 100};
// The certificate writes a grade only below 11.
inline constexpr Rango RangoCertificado{0, 11};

// A grade's text as a number: one or two digits with a decimal comma or
// point, within the caller's range; false for anything else (empty, "--",
// "1e3", "-3", "100", or 11 for the certificate), which the caller leaves out.
bool leerNota(const QString& texto, Rango rango, double* valor);
// The whole number a grade counts for in the average: rounded, a half going
// to the even neighbour (7,5 gives 8, 6,5 gives 6); 0 when it is no grade.
qint64 notaEntera(const QString& texto);
// The average of three term grades, always divided by 3: "0" when they add
// up to 0, 1 to 10 without decimals, anything else with two ("7,33", "11,00").
QString promedio(const QString& primera, const QString& segunda, const QString& tercera);
// The final grade after the carry: the average when it is at least 7 with a
// third term of at least 4; kept when the third term is below 1; else empty.
// A third term that is not a number is no passing grade: the final is cleared.
QString definitiva(const QString& tercera, const QString& promedioTexto, const QString& actual);

}
