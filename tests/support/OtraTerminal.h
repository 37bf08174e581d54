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
