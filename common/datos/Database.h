#pragma once

#include "common/datos/DbError.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

struct sqlite3;

// One SQLite file opened shared and read-write. Every text column compares
// through the school collation, and a second workstation waits on a lock
// instead of failing.
class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing database file; false (with lastError()) when the file
    // is missing or is not a database.
    bool open(const QString& path);
    // Creates a new, empty database file and opens it.
    bool create(const QString& path);
    void close();

    bool isOpen() const { return !connectionName_.isEmpty(); }
    QString path() const { return path_; }
    QString lastError() const { return lastError_; }
    // The DbError number of the last failed open: DbError::Bloqueada when
    // another workstation kept the file locked past the wait.
    int lastErrorNumber() const { return lastErrorNumber_; }
    QSqlDatabase connection() const;
    sqlite3* handle() const;

    // Runs one statement with bound values and returns the rows it changed;
    // throws DbError.
    int exec(const QString& sql, const QVariantList& params = {});
    // A prepared statement kept for the life of the connection.
    QSqlQuery& prepared(const QString& sql);

    // The key of the row the last INSERT on this connection added.
    qint64 lastInsertId() const;

    // Whether another workstation put a new file under this connection's path
    // (a restore): the connection still reads the old one.
    bool fileReplaced() const;
    // Throws on a replaced file, so a read, a backup or a print never shows
    // the replaced school: replacedError() inside a transaction, where a
    // write is refused, replacedReadError() outside one; unreachableError()
    // when nothing stands at the path any more (its folder went away).
    void checkNotReplaced() const;
    // Whether another connection committed to the file since the last look
    // (the first look is the opening). Throws DbError; without wait, at once
    // when another workstation holds the file.
    bool changedElsewhere(bool wait = true);

    bool hasTable(const QString& table) const;
    QStringList columns(const QString& table) const;

    // The error as the screens tell it. A refusal to write (read-only or
    // full folder) names the reason by the folder of the file, when known.
    static DbError errorFrom(const QSqlError& error, const QString& path = {});
    static DbError replacedError();
    static DbError replacedReadError();
    static DbError unreachableError(const QString& path, bool writing);
    // How long a statement waits on another workstation's lock, for the
    // connections opened afterwards; ten seconds unless tests shorten it.
    static void setBusyTimeout(int ms);
    static QVariant toStorage(const QVariant& value);
    static QString quoted(const QString& identifier);

    // Whether a write transaction is open on any connection of the program:
    // meanwhile every other workstation waits for this one.
    static bool writing();
    // What the screens do around the data layer, which shows nothing itself:
    // onBusyWait runs when a statement starts waiting on another
    // workstation's lock; onWriteEnd when the last open write transaction has
    // ended, committed or rolled back.
    static void onBusyWait(std::function<void()> started);
    static void onWriteEnd(std::function<void()> ended);
    // onWriteBegin runs when a connection opens its outermost write
    // transaction, holding the lock: what it reads no other workstation can
    // change before the write ends. A DbError it throws rolls the
    // transaction back and refuses the write.
    static void onWriteBegin(std::function<void()> begun);

    // Runs done once the write under way on this connection is committed by
    // its outermost transaction, at once when none is open; the rollback of
    // the transaction or savepoint it was registered in drops it. What a save
    // remembers of having written goes here, so that a commit the file
    // refuses (another workstation reading past the wait, a full or read-only
    // folder) leaves the screen as it was before the save. done must not throw.
    void afterCommit(std::function<void()> done);

private:
    friend class Transaction;
    bool openConnection(const QString& path);
    static int busyHandler(void* database, int tries);

    QString connectionName_;
    sqlite3* handle_ = nullptr;
    QString path_;
    QString lastError_;
    int lastErrorNumber_ = DbError::Otro;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
    int transactionDepth_ = 0;
    // The hooks waiting for the commit, each with the depth it was registered at.
    QList<QPair<int, std::function<void()>>> afterCommit_;
    qint64 dataVersion_ = 0;
    int busyTimeout_ = 0;
    QElapsedTimer busySince_;
};

// Kept by an object whose commit hooks act on itself: a hook whose object is
// gone by the commit is dropped. A copy is another object, with a guard of its own.
class CommitGuard {
public:
    CommitGuard() = default;
    CommitGuard(const CommitGuard&) {}
    CommitGuard& operator=(const CommitGuard&) { return *this; }
    // done, run only while the guard's object lives.
    std::function<void()> guard(std::function<void()> done) const;

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// Scoped transaction for routines that write more than one row: commits on
// commit(), rolls back when the scope is left otherwise. Nested scopes become
// savepoints.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    void rollBack();

    Database& db_;
    int level_;
    bool done_ = false;
};
