#pragma once

#include <QString>

class Recordset;

// A person's name as the office writes it, surname first: "PEREZ Ana".
QString nombreCompleto(const QString& apellido, const QString& nombres);
// The same of the row rs is on, in a table of people (students, teachers,
// grade rows), which all keep apellido and nombres.
QString nombreCompleto(Recordset& rs);
