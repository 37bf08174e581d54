#pragma once

#include <QString>

class Recordset;

// The person a chooser hands back to the screen that opened it: the row
// chosen, by its file number, and the name the opener writes of it.
struct PersonaElegida {
    qint64 legajo = 0;
    QString nombre;  // surname and names

    // The person of the row rs is on, in a table of people (students,
    // teachers, grade rows), which all keep legajo, apellido and nombres.
    static PersonaElegida deFila(Recordset& rs);
};
