#pragma once

#include "common/report/Plantilla.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class Database;

namespace Informe {

struct TablaDatos {
    QString nombre;
    bool existe = false;
    QStringList columnas;
    QVector<QStringList> filas;

    // Position of a column by name (any letter case) or by "#n"; -1 if absent.
    int columna(const QString& nombre) const;
};

// What a template reads: its detail rows, already in order, and the first
// row of every one-row table its fields name.
struct Datos {
    TablaDatos detalle;
    QHash<QString, TablaDatos> unaFila;  // keyed by the table name in lower case

    const TablaDatos* tabla(const QString& nombre) const;
};

// Reads the template's tables from the print database. A table or order
// column that is missing is left out and told in problemas.
Datos leerDatos(Database& db, const Plantilla& plantilla, QStringList& problemas);

}
