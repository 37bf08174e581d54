#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <thread>

struct sqlite3;

// Another PC in the middle of a save: its own raw connection on the file,
// holding the write lock from the start, with what sql writes, until it
// commits on a thread of its own. Like the program's connections, its commit
// waits out this PC's passing read locks instead of giving up at once.
class EscrituraEnOtra {
public:
    explicit EscrituraEnOtra(const QString& ruta, const QByteArray& sql = {});
    ~EscrituraEnOtra();
    EscrituraEnOtra(const EscrituraEnOtra&) = delete;
    EscrituraEnOtra& operator=(const EscrituraEnOtra&) = delete;

    // Whether the connection opened and the writing began.
    bool escribiendo() const { return escribiendo_; }
    // Commits ms from now; antes runs on that thread just before.
    void confirmarEn(int ms, std::function<void()> antes = {});
    // Once the commit is over: whether it held.
    bool confirmada();

private:
    sqlite3* conexion_ = nullptr;
    bool escribiendo_ = false;
    int resultado_ = -1;
    std::thread hilo_;
};
