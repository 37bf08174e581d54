#include "common/datos/Database.h"

#include "common/datos/Collation.h"
#include "common/datos/SinEscritura.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QTime>

#include <utility>

namespace {

int& busyTimeoutMs()
{
    static int ms = 10000;
    return ms;
}

int nextConnectionNumber()
{
    static int counter = 0;
    return ++counter;
}

int& openWrites()
{
    static int n = 0;
    return n;
}

std::function<void()>& busyWaitStarted()
{
    static std::function<void()> f;
    return f;
}

std::function<void()>& writeEnded()
{
    static std::function<void()> f;
    return f;
}

// Whether the last busy wait given up was a read's, for the message that
// follows it: a read refused saves nothing either, but had nothing to save.
bool& gaveUpReading()
{
    static bool reading = false;
    return reading;
}

// No write transaction of its own and no statement under way that writes or
// opens one: the connection was waiting to read.
bool waitingToRead(sqlite3* h)
{
    if (sqlite3_txn_state(h, nullptr) == SQLITE_TXN_WRITE)
        return false;
    for (sqlite3_stmt* st = sqlite3_next_stmt(h, nullptr); st; st = sqlite3_next_stmt(h, st)) {
        if (sqlite3_stmt_busy(st) && (!sqlite3_stmt_readonly(st) || qstrnicmp(sqlite3_sql(st), "BEGIN", 5) == 0))
            return false;
    }
    return true;
}

std::function<void()>& writeStarted()
{
    static std::function<void()> f;
    return f;
}

// The write transactions open on all connections; the hook runs when the
// last one ends.
void writeBegun()
{
    ++openWrites();
}

void writeOver()
{
    if (--openWrites() == 0 && writeEnded())
        writeEnded()();
}

// Why the engine could not write into the file, in the user's words.
QString notWritable(int primary, const QString& path)
{
    const QString inicio = QStringLiteral("No se puede escribir en la base de datos. ");
    if (path.isEmpty())
        return inicio
            + (primary == SQLITE_FULL ? QStringLiteral("El disco está lleno.")
                                      : QStringLiteral("El archivo o su carpeta son de solo lectura."));
    const QFileInfo archivo(path);
    if (primary == SQLITE_READONLY && archivo.isFile() && !archivo.isWritable()
        && QFileInfo(archivo.absolutePath()).isWritable())
        return inicio
            + QStringLiteral("El archivo %1 es de solo lectura.").arg(QDir::toNativeSeparators(archivo.absoluteFilePath()));
    // A full disk could not take the journal, which grows up to the file's size.
    return inicio + MotivoSinEscritura(archivo.absolutePath(), primary == SQLITE_FULL ? archivo.size() : 0);
}

}

Database::~Database()
{
    close();
}

bool Database::open(const QString& path)
{
    close();
    if (!QFileInfo(path).isFile()) {
        lastError_ = QStringLiteral("No se encuentra el archivo %1").arg(path);
        lastErrorNumber_ = DbError::Otro;
        return false;
    }
    if (!openConnection(path))
        return false;
    // A file that is not a database opens fine and fails on first read.
    QSqlQuery probe(connection());
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        lastError_ = probe.lastError().text();
        lastErrorNumber_ = errorFrom(probe.lastError(), path).number();
        close();
        return false;
    }
    return true;
}

bool Database::create(const QString& path)
{
    close();
    if (QFileInfo::exists(path)) {
        lastError_ = QStringLiteral("El archivo %1 ya existe").arg(path);
        lastErrorNumber_ = DbError::Otro;
        return false;
    }
    return openConnection(path);
}

bool Database::openConnection(const QString& path)
{
    const QString name = QStringLiteral("kolmo-%1").arg(nextConnectionNumber());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs()));
        if (!db.open()) {
            lastError_ = db.lastError().text();
            lastErrorNumber_ = errorFrom(db.lastError(), path).number();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return false;
        }
    }
    connectionName_ = name;
    path_ = path;
    lastError_.clear();
    lastErrorNumber_ = DbError::Otro;
    // Kept at hand: every read asks the engine whether the file was replaced.
    handle_ = nullptr;
    const QVariant v = connection().driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        handle_ = *static_cast<sqlite3* const*>(v.constData());
    sqlite3* h = handle_;
    sqlite3_extended_result_codes(h, 1);
    // The driver's busy timeout covered the opening; from here the wait is
    // ours, so the screens can show that the program is waiting.
    busyTimeout_ = busyTimeoutMs();
    sqlite3_busy_handler(h, &Database::busyHandler, this);
    Collation::registerOn(h);
    // Several workstations share the file over the network, where a
    // write-ahead log does not work: keep the rollback journal.
    QSqlQuery(connection()).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    // What other connections commit is counted from here.
    QSqlQuery version(connection());
    dataVersion_ = version.exec(QStringLiteral("PRAGMA data_version")) && version.next()
        ? version.value(0).toLongLong()
        : 0;
    return true;
}

void Database::close()
{
    if (connectionName_.isEmpty())
        return;
    statements_.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
    handle_ = nullptr;
    path_.clear();
    if (transactionDepth_ > 0)
        writeOver();
    transactionDepth_ = 0;
    afterCommit_.clear();
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(connectionName_, false);
}

sqlite3* Database::handle() const
{
    return handle_;
}

QSqlQuery& Database::prepared(const QString& sql)
{
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        auto q = std::make_shared<QSqlQuery>(connection());
        q->setForwardOnly(true);
        if (!q->prepare(sql))
            throw errorFrom(q->lastError(), path_);
        it = statements_.insert(sql, q);
    }
    return *it.value();
}

int Database::exec(const QString& sql, const QVariantList& params)
{
    if (!isOpen())
        throw DbError(DbError::Otro, QStringLiteral("La base de datos no está abierta"));
    QSqlQuery q(connection());
    if (!q.prepare(sql))
        throw errorFrom(q.lastError(), path_);
    for (const QVariant& p : params)
        q.addBindValue(toStorage(p));
    if (!q.exec())
        throw errorFrom(q.lastError(), path_);
    return q.numRowsAffected();
}

qint64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(handle());
}

bool Database::fileReplaced() const
{
    // The engine compares the open file's inode with what the path names now,
    // one stat(); a system where an open file cannot be replaced answers no.
    int moved = 0;
    return handle_ && sqlite3_file_control(handle_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK
        && moved != 0;
}

void Database::checkNotReplaced() const
{
    if (!fileReplaced())
        return;
    // Met inside a transaction it refuses a write; else nothing was changed
    // and only the data could not be read.
    const bool escribiendo = sqlite3_get_autocommit(handle_) == 0;
    if (!QFileInfo::exists(path_))
        throw unreachableError(path_, escribiendo);
    throw escribiendo ? replacedError() : replacedReadError();
}

bool Database::changedElsewhere(bool wait)
{
    QSqlQuery& q = prepared(QStringLiteral("PRAGMA data_version"));
    if (!wait)
        sqlite3_busy_handler(handle_, nullptr, nullptr);
    const bool read = q.exec();
    if (!wait)
        sqlite3_busy_handler(handle_, &Database::busyHandler, this);
    if (!read)
        throw errorFrom(q.lastError(), path_);
    const qint64 version = q.next() ? q.value(0).toLongLong() : dataVersion_;
    q.finish();
    return std::exchange(dataVersion_, version) != version;
}

bool Database::hasTable(const QString& table) const
{
    QSqlQuery q(connection());
    q.prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type='table' AND lower(name)=lower(?)"));
    q.addBindValue(table);
    return q.exec() && q.next();
}

QStringList Database::columns(const QString& table) const
{
    QStringList names;
    QSqlQuery q(connection());
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    q.addBindValue(table);
    if (q.exec()) {
        while (q.next())
            names << q.value(0).toString();
    }
    return names;
}

int Database::busyHandler(void* database, int tries)
{
    auto* db = static_cast<Database*>(database);
    if (tries == 0) {
        gaveUpReading() = false;
        db->busySince_.start();
        if (busyWaitStarted())
            busyWaitStarted()();
    }
    const qint64 left = db->busyTimeout_ - db->busySince_.elapsed();
    if (left <= 0) {
        gaveUpReading() = waitingToRead(db->handle());
        return 0;
    }
    sqlite3_sleep(int(qMin<qint64>(left, 10)));
    return 1;
}

DbError Database::errorFrom(const QSqlError& error, const QString& path)
{
    const int code = error.nativeErrorCode().toInt();
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
        return DbError(DbError::ClaveDuplicada, error.text());
    // Another workstation put a new file in this one's place (a restore):
    // this connection still holds the old one, which takes no more changes.
    if (code == SQLITE_READONLY_DBMOVED)
        return !path.isEmpty() && !QFileInfo::exists(path) ? unreachableError(path, true) : replacedError();
    const int primary = code & 0xff;
    if (primary == SQLITE_READONLY || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN)
        return DbError(code, notWritable(primary, path));
    // The busy wait is over and another workstation still holds the file,
    // reading or writing: the engine does not tell which.
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        if (std::exchange(gaveUpReading(), false))
            return DbError(DbError::Bloqueada,
                           QStringLiteral("Otra terminal está usando la base de datos y no se pudieron leer los datos; "
                                          "no se ha modificado nada. Vuelva a intentarlo en unos momentos."),
                           DbError::Rechazo::Lectura);
        return DbError(DbError::Bloqueada,
                       QStringLiteral("Otra terminal está usando la base de datos y no se ha guardado nada. "
                                      "Vuelva a intentarlo en unos momentos."));
    }
    return DbError(code, error.text());
}

DbError Database::replacedError()
{
    return DbError(SQLITE_READONLY_DBMOVED,
                   QStringLiteral("La base de datos fue reemplazada desde otra terminal (por ejemplo, al restaurar "
                                  "una copia de seguridad) y no se ha guardado nada. Cierre el programa y vuelva "
                                  "a ingresar para trabajar con la base de datos nueva."));
}

DbError Database::replacedReadError()
{
    return DbError(SQLITE_READONLY_DBMOVED,
                   QStringLiteral("La base de datos fue reemplazada desde otra terminal (por ejemplo, al restaurar "
                                  "una copia de seguridad) y no se pudieron leer los datos; no se ha modificado nada. "
                                  "Cierre el programa y vuelva a ingresar para trabajar con la base de datos nueva."),
                   DbError::Rechazo::Lectura);
}

// The file is no longer where it was opened: its folder went away (a share
// unmounted, a network drive lost), which a restore never does.
DbError Database::unreachableError(const QString& path, bool writing)
{
    return DbError(SQLITE_READONLY_DBMOVED,
                   QStringLiteral("No se puede acceder a la carpeta de datos %1: la base de datos no está disponible "
                                  "(puede ocurrir que la carpeta no esté disponible en el servidor o que la unidad "
                                  "de red se haya desconectado) y %2. Consulte a su administrador de red y vuelva "
                                  "a intentarlo cuando la carpeta esté disponible.")
                       .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()),
                            writing ? QStringLiteral("no se ha guardado nada")
                                    : QStringLiteral("no se pudieron leer los datos; no se ha modificado nada")),
                   writing ? DbError::Rechazo::Escritura : DbError::Rechazo::Lectura);
}

void Database::setBusyTimeout(int ms)
{
    busyTimeoutMs() = ms;
}

QVariant Database::toStorage(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
        return value;
    }
}

bool Database::writing()
{
    return openWrites() > 0;
}

void Database::onBusyWait(std::function<void()> started)
{
    busyWaitStarted() = std::move(started);
}

void Database::onWriteEnd(std::function<void()> ended)
{
    writeEnded() = std::move(ended);
}

void Database::onWriteBegin(std::function<void()> begun)
{
    writeStarted() = std::move(begun);
}

void Database::afterCommit(std::function<void()> done)
{
    if (transactionDepth_ == 0)
        done();
    else
        afterCommit_.append(qMakePair(transactionDepth_, std::move(done)));
}

std::function<void()> CommitGuard::guard(std::function<void()> done) const
{
    return [alive = std::weak_ptr<char>(alive_), done = std::move(done)] {
        if (!alive.expired())
            done();
    };
}

QString Database::quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

Transaction::Transaction(Database& db)
    : db_(db), level_(db.transactionDepth_)
{
    if (level_ == 0)
        db_.exec(QStringLiteral("BEGIN IMMEDIATE"));
    else
        db_.exec(QStringLiteral("SAVEPOINT kolmo_%1").arg(level_));
    if (++db_.transactionDepth_ == 1)
        writeBegun();
    if (level_ == 0 && writeStarted()) {
        try {
            writeStarted()();
        } catch (...) {
            // A constructor that throws runs no destructor.
            rollBack();
            throw;
        }
    }
}

Transaction::~Transaction()
{
    if (!done_)
        rollBack();
}

void Transaction::rollBack()
{
    if (!db_.isOpen())
        return;
    done_ = true;
    const bool outermost = --db_.transactionDepth_ == 0;
    try {
        if (level_ == 0) {
            db_.exec(QStringLiteral("ROLLBACK"));
        } else {
            db_.exec(QStringLiteral("ROLLBACK TO kolmo_%1").arg(level_));
            db_.exec(QStringLiteral("RELEASE kolmo_%1").arg(level_));
        }
    } catch (const DbError&) {
        // The engine already rolled back on its own.
    }
    db_.afterCommit_.removeIf([this](const auto& hook) { return hook.first > level_; });
    if (outermost)
        writeOver();
}

void Transaction::commit()
{
    if (done_)
        return;
    if (level_ == 0)
        db_.exec(QStringLiteral("COMMIT"));
    else
        db_.exec(QStringLiteral("RELEASE kolmo_%1").arg(level_));
    done_ = true;
    if (--db_.transactionDepth_ > 0) {
        // Released into the enclosing level: its rollback drops them now.
        for (auto& hook : db_.afterCommit_)
            hook.first = qMin(hook.first, db_.transactionDepth_);
        return;
    }
    for (const auto& hook : std::exchange(db_.afterCommit_, {}))
        hook.second();
    writeOver();
}
