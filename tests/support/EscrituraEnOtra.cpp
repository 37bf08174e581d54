/*
 * Opens its own SQLite connection on the file, takes the write lock with BEGIN IMMEDIATE before
 * running the given sql, and later commits from a separate thread. The destructor and confirmada
 * both join that thread before they read its result or close the connection.
 */
#include "support/EscrituraEnOtra.h"

#include "common/datos/Collation.h"

#include <QFile>
#include <QThread>

#include <sqlite3.h>

EscrituraEnOtra::EscrituraEnOtra(const QString& ruta, const QByteArray& sql)
{
    if (sqlite3_open(QFile::encodeName(ruta).constData(), &conexion_) != SQLITE_OK)
        return;
    Collation::registerOn(conexion_);
    sqlite3_busy_timeout(conexion_, 10000);
    // IMMEDIATE takes the write lock at the BEGIN itself, not at the first write.
    const QByteArray inicio = QByteArrayLiteral("BEGIN IMMEDIATE;") + sql;
    escribiendo_ = sqlite3_exec(conexion_, inicio.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

EscrituraEnOtra::~EscrituraEnOtra()
{
    if (hilo_.joinable())
        hilo_.join();
    sqlite3_close(conexion_);
}

void EscrituraEnOtra::confirmarEn(int ms, std::function<void()> antes)
{
    hilo_ = std::thread([this, ms, antes = std::move(antes)] {
        QThread::msleep(ms);
        if (antes)
            antes();
        // resultado_ stays -1 until this runs, so confirmada is false when no commit was ever
        // started.
        resultado_ = sqlite3_exec(conexion_, "COMMIT", nullptr, nullptr, nullptr);
    });
}

bool EscrituraEnOtra::confirmada()
{
    if (hilo_.joinable())
        hilo_.join();
    return resultado_ == SQLITE_OK;
}
