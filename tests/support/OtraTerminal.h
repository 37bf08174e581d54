#pragma once

#include "common/Module1.h"
#include "common/datos/Database.h"

#include <QString>
#include <QTest>
#include <QVariantList>

// The other office PC: its own connection on the main database's file.
struct OtraTerminal {
    Database base;
    OtraTerminal() { QVERIFY(base.open(Module1::BaseDatos.path())); }
    void exec(const QString& sql, const QVariantList& valores = {}) { base.exec(sql, valores); }
};

// A save refused for the fields the other PC changed, with their lines.
inline QString rechazoPorOtraTerminal(const QString& lineas)
{
    return QStringLiteral("No se ha guardado ningún cambio: otra terminal modificó estos datos después de que se "
                          "cargaron en esta:\n")
        + lineas
        + QStringLiteral("\nSi guarda de nuevo, los valores de esta terminal reemplazarán a los de la otra; si "
                         "cancela, vuelva a seleccionarlo para ver los de la otra.");
}
