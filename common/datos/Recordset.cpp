/*
 * Loads every row of a table or query into memory at open and walks them with a cursor that skips
 * rows marked deleted. A single-table select is rewritten to fetch each row's rowid too, and that
 * rowid addresses every write. Values set after addNew or edit stay pending until update, which
 * writes them with one INSERT or UPDATE and marks the row stale, so the next read re-selects it.
 * remove deletes by rowid and only marks the row in memory. openTable or openQuery must come
 * before moves and reads, and addNew or edit before setField and update.
 */
#include "common/datos/Recordset.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// "select <list> from <table> [where …] [order by …]" over a single table: the
// only queries whose rows can be written back.
const QRegularExpression& singleTableSelect()
{
    // The lookahead refuses DISTINCT. Group 1 is the select list, group 2 the table (a bare
    // identifier or a double-quoted name) and group 3 an optional where/order tail: "select nombre
    // from alumnos where id=?" gives "nombre", "alumnos" and " where id=?". A join leaves no
    // where/order after the table, so it does not match and stays read-only.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*select\s+(?!distinct\b)(.+?)\s+from\s+([A-Za-z_][A-Za-z0-9_]*|"[^"]+")(\s+(?:where|order)\b.*)?\s*;?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// Strips the outer quotes and turns each doubled quote into one, so table_ holds the bare name
// that Database::quoted quotes again for writes.
QString unquoted(const QString& name)
{
    if (name.startsWith(QLatin1Char('"')))
        return name.mid(1, name.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return name;
}

}

QString Field::toText() const
{
    return value_.isNull() ? QString() : value_.toString();
}

int Field::toInt() const
{
    return value_.isNull() ? 0 : value_.toInt();
}

qint64 Field::toLong() const
{
    return value_.isNull() ? 0 : value_.toLongLong();
}

double Field::toDouble() const
{
    return value_.isNull() ? 0.0 : value_.toDouble();
}

bool Field::toBool() const
{
    if (value_.isNull())
        return false;
    // Text that parses as a number is true only when nonzero ("0" is false, "2.5" is true); any
    // other text falls back to QVariant::toBool, and non-text values compare as doubles with zero.
    if (value_.typeId() == QMetaType::QString) {
        bool numeric = false;
        const double d = value_.toString().toDouble(&numeric);
        return numeric ? d != 0.0 : value_.toBool();
    }
    return value_.toDouble() != 0.0;
}

QDate Field::toDate() const
{
    if (value_.typeId() == QMetaType::QDate)
        return value_.toDate();
    // A value that is not a date is read as text, and its first ten characters are parsed as an
    // ISO yyyy-MM-dd date; null gives empty text and so an invalid date.
    return QDate::fromString(toText().left(10), Qt::ISODate);
}

void Recordset::openTable(const QString& table)
{
    table_ = table;
    selectList_ = QStringLiteral("*");
    // rowid comes first so that load drops column 0; selectList_ "*" is what refresh re-reads
    // after a write.
    load(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(Database::quoted(table)), {}, true);
}

void Recordset::openQuery(const QString& sql, const QVariantList& params)
{
    const QRegularExpressionMatch m = singleTableSelect().match(sql);
    if (m.hasMatch()) {
        table_ = unquoted(m.captured(2));
        selectList_ = m.captured(1);
        // The caller's list, table and tail are kept as written, with rowid put in front; table_
        // and selectList_ are set before load, which does not clear them.
        load(QStringLiteral("SELECT rowid, %1 FROM %2%3")
                 .arg(selectList_, m.captured(2), m.captured(3)),
             params, true);
    } else {
        // An empty table_ makes requireUpdatable throw, and these rows carry rowid 0.
        table_.clear();
        selectList_.clear();
        load(sql, params, false);
    }
}

void Recordset::load(const QString& sql, const QVariantList& params, bool hasRowid)
{
    // Closing first means a load that throws leaves the recordset closed and empty.
    close();
    if (!db_.isOpen())
        throw DbError(DbError::Otro, QStringLiteral("La base de datos no está abierta"));
    // After another workstation's restore this connection still reads the
    // old file: its rows are no longer the school's.
    db_.checkNotReplaced();
    QSqlQuery q(db_.connection());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw Database::errorFrom(q.lastError(), db_.path());
    for (const QVariant& p : params)
        q.addBindValue(Database::toStorage(p));
    if (!q.exec())
        throw Database::errorFrom(q.lastError(), db_.path());

    const QSqlRecord rec = q.record();
    // When rowid was prepended, positions are shifted by one, so index 0 is the first column the
    // caller asked for. With two columns of the same name, the later one wins.
    const int first = hasRowid ? 1 : 0;
    for (int i = first; i < rec.count(); ++i) {
        const QString name = rec.fieldName(i);
        names_ << name;
        index_.insert(name.toLower(), i - first);
    }
    // A name asked as the query spells it is found without lowering it first:
    // loops that set fields by name row after row ask the same names.
    for (const QString& name : std::as_const(names_))
        index_.insert(name, index_.value(name.toLower()));
    const int n = int(names_.size());
    while (q.next()) {
        Row row;
        row.rowid = hasRowid ? q.value(0).toLongLong() : 0;
        row.values.resize(n);
        for (int i = 0; i < n; ++i)
            row.values[i] = q.value(i + first);
        rows_.push_back(std::move(row));
    }
    // liveCount_ then falls with each remove and rises with each add, and recordCount reports it.
    liveCount_ = int(rows_.size());
    open_ = true;
}

void Recordset::close()
{
    open_ = false;
    names_.clear();
    index_.clear();
    rows_.clear();
    position_ = 0;
    liveCount_ = 0;
    clearPending();
}

void Recordset::clearPending()
{
    mode_ = Mode::None;
    pendingColumns_.clear();
    pendingValues_.clear();
}

bool Recordset::eof() const
{
    return position_ >= rows_.size();
}

bool Recordset::bof() const
{
    // bof is also true when every row has been deleted, whatever the position.
    return position_ < 0 || liveCount_ == 0;
}

void Recordset::skipDeletedForward()
{
    while (position_ < rows_.size() && rows_[position_].deleted)
        ++position_;
}

void Recordset::skipDeletedBackward()
{
    // Stops at -1 when no live row lies behind, which leaves bof true.
    while (position_ >= 0 && rows_[position_].deleted)
        --position_;
}

void Recordset::moveFirst()
{
    position_ = 0;
    skipDeletedForward();
}

void Recordset::moveNext()
{
    if (position_ < rows_.size())
        ++position_;
    skipDeletedForward();
}

void Recordset::movePrevious()
{
    // From the first row this moves to -1, before the first row.
    if (position_ >= 0)
        --position_;
    if (position_ >= 0)
        skipDeletedBackward();
}

void Recordset::moveLast()
{
    position_ = int(rows_.size()) - 1;
    skipDeletedBackward();
    // When every row is deleted the cursor ends past the end, so eof is true: with three deleted
    // rows, position_ goes 2 to -1, then to 3.
    if (position_ < 0)
        position_ = int(rows_.size());
}

int Recordset::fieldIndex(const QString& name) const
{
    const auto tal = index_.constFind(name);
    // The name as spelled is tried first, then its lower case; -1 when the column is absent.
    return tal != index_.cend() ? *tal : index_.value(name.toLower(), -1);
}

void Recordset::requireCurrent() const
{
    // A removed row stays at the cursor but is no longer current until the cursor moves.
    if (position_ < 0 || position_ >= rows_.size() || rows_[position_].deleted)
        throw DbError(DbError::SinRegistroActual, QStringLiteral("No hay un registro activo."));
}

void Recordset::requireUpdatable() const
{
    if (table_.isEmpty())
        throw DbError(DbError::Otro, QStringLiteral("Esta consulta no se puede actualizar."));
}

void Recordset::refresh(Row& row)
{
    // If no row comes back, the values keep what they held: nulls for a row just added. stale is
    // cleared either way, so the row is not re-read again.
    QSqlQuery& q = db_.prepared(QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?")
                                    .arg(selectList_, Database::quoted(table_)));
    q.bindValue(0, row.rowid);
    if (!q.exec())
        throw Database::errorFrom(q.lastError(), db_.path());
    row.values.resize(names_.size());
    if (q.next()) {
        for (int i = 0; i < row.values.size(); ++i)
            row.values[i] = q.value(i);
    }
    q.finish();
    row.stale = false;
}

Field Recordset::field(int index)
{
    // A value set since addNew or edit reads back before update. While adding, a column not yet
    // set reads as null and needs no current row.
    if (mode_ != Mode::None) {
        const int k = int(pendingColumns_.indexOf(index));
        if (k >= 0)
            return Field(pendingValues_[k]);
    }
    if (mode_ == Mode::Adding)
        return Field();
    requireCurrent();
    Row& row = rows_[position_];
    // A row written by update is re-read only on its first read afterwards.
    if (row.stale)
        refresh(row);
    if (index < 0 || index >= row.values.size())
        throw DbError(DbError::NoSeEncuentra, QStringLiteral("No se encuentra el campo %1.").arg(index));
    return Field(row.values[index]);
}

Field Recordset::field(const QString& name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(DbError::NoSeEncuentra, QStringLiteral("No se encuentra el campo '%1'.").arg(name));
    return field(i);
}

void Recordset::addNew()
{
    requireUpdatable();
    clearPending();
    mode_ = Mode::Adding;
}

void Recordset::edit()
{
    requireUpdatable();
    requireCurrent();
    clearPending();
    mode_ = Mode::Editing;
}

void Recordset::setField(int index, const QVariant& value)
{
    if (mode_ == Mode::None)
        throw DbError(DbError::ActualizarSinEditar, QStringLiteral("Actualizar sin Agregar o Editar."));
    if (index < 0 || index >= names_.size())
        throw DbError(DbError::NoSeEncuentra, QStringLiteral("No se encuentra el campo %1.").arg(index));
    // A column set twice keeps its first place in the order and takes the newer value, converted
    // for storage as it is set.
    const int k = int(pendingColumns_.indexOf(index));
    if (k >= 0) {
        pendingValues_[k] = Database::toStorage(value);
    } else {
        pendingColumns_.push_back(index);
        pendingValues_.push_back(Database::toStorage(value));
    }
}

void Recordset::setField(const QString& name, const QVariant& value)
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(DbError::NoSeEncuentra, QStringLiteral("No se encuentra el campo '%1'.").arg(name));
    setField(i, value);
}

const QString& Recordset::writeSql()
{
    // The cache is keyed by mode and by the columns in the order they were set, so the same
    // columns set in another order build the statement anew.
    if (mode_ == lastMode_ && pendingColumns_ == lastColumns_)
        return lastSql_;
    QStringList names;
    for (int c : pendingColumns_)
        names << Database::quoted(names_[c]);
    const QString table = Database::quoted(table_);
    if (mode_ == Mode::Editing) {
        // Columns 2 and 0 of [id, nombre, edad], set in that order, give "UPDATE t SET edad=?,id=?
        // WHERE rowid=?", with each name quoted by Database::quoted. The join supplies every "=?,"
        // but the last "=?".
        lastSql_ = QStringLiteral("UPDATE %1 SET %2=? WHERE rowid=?").arg(table, names.join(QStringLiteral("=?,")));
    } else if (names.isEmpty()) {
        lastSql_ = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    } else {
        QStringList marks;
        marks.fill(QStringLiteral("?"), names.size());
        lastSql_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    }
    lastMode_ = mode_;
    lastColumns_ = pendingColumns_;
    return lastSql_;
}

void Recordset::update()
{
    if (mode_ == Mode::None)
        throw DbError(DbError::ActualizarSinEditar, QStringLiteral("Actualizar sin Agregar o Editar."));
    // An edit that set nothing writes nothing.
    if (mode_ == Mode::Editing && pendingColumns_.isEmpty()) {
        clearPending();
        return;
    }
    QSqlQuery& q = db_.prepared(writeSql());
    int pos = 0;
    for (const QVariant& v : pendingValues_)
        q.bindValue(pos++, v);
    // Values are bound in the order the columns were set, with the rowid in the last slot,
    // matching writeSql.
    if (mode_ == Mode::Editing)
        q.bindValue(pos, rows_[position_].rowid);
    if (!q.exec())
        throw Database::errorFrom(q.lastError(), db_.path());
    if (mode_ == Mode::Adding) {
        Row row;
        // The new row goes to the end, and the cursor does not move to it. Being stale, it takes
        // its values, defaults included, from the database on its first read.
        row.rowid = q.lastInsertId().toLongLong();
        row.stale = true;
        rows_.push_back(std::move(row));
        ++liveCount_;
    } else {
        rows_[position_].stale = true;
    }
    clearPending();
}

void Recordset::cancelUpdate()
{
    clearPending();
}

void Recordset::remove()
{
    requireUpdatable();
    requireCurrent();
    QSqlQuery& q = db_.prepared(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(Database::quoted(table_)));
    q.bindValue(0, rows_[position_].rowid);
    if (!q.exec())
        throw Database::errorFrom(q.lastError(), db_.path());
    // Only marked: the cursor stays put, so a read before the next move throws SinRegistroActual.
    rows_[position_].deleted = true;
    --liveCount_;
}
