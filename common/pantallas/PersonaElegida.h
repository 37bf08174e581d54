#pragma once

#include <QString>

// The person a chooser hands back to the screen that opened it: the row
// chosen, by its file number, and the name the opener writes of it.
struct PersonaElegida {
    qint64 legajo = 0;
    QString nombre;  // surname and names
};
