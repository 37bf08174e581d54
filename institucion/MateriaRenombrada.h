#pragma once

#include <QString>

// A subject of the catalogue saved under its name; the save runs
// Seguimiento<MateriaRenombrada> with it, inside its transaction.
struct MateriaRenombrada {
    QString idMateria;
    QString nombre;
};
