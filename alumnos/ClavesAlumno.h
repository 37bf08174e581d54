#pragma once

#include <QString>

// The keys a student's row is found by, built from what the office typed.
namespace ClavesAlumno {

// One part of a legajo (family or individual) as typed: digits only, read as a
// number; 0 for anything else ("-21", "+3", " 4", "1e2").
qint64 parteLegajo(const QString& texto);
// The family text followed by the individual text, exactly as typed, read as
// a number (7 and 01 give 701, 7 and 1 give 71); 0 unless both are parts.
qint64 legajo(const QString& familia, const QString& individuo);
// The legajo as the file shows it: the family text, "/" and the individual
// number in two digits (7 and 1 show as 7/01).
QString legajoMostrado(const QString& familia, qint64 individuo);
// Every letter in upper case, accented ones and ñ included.
QString apellido(const QString& texto);
// First letter of each word upper, the rest lower; only blanks, tabs and line
// breaks start a word.
QString nombres(const QString& texto);
// Surname, a blank, names, "   |   " and the course code: the lookup text.
QString nomcomp(const QString& apellido, const QString& nombres, const QString& curso);

}
