#pragma once

#include "common/datos/Database.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// One value read from a row. Null reads as empty text, zero or false.
class Field {
public:
    Field() = default;
    explicit Field(QVariant value) : value_(std::move(value)) {}

    bool isNull() const { return value_.isNull(); }
    QVariant value() const { return value_; }
    QString toText() const;
    int toInt() const;
    qint64 toLong() const;
    double toDouble() const;
    bool toBool() const;
    QDate toDate() const;

private:
    QVariant value_;
};

// Rows of one table or one query, walked like the old recordsets: move,
// read fields by position or name, add, edit, update, delete. Writes address
// the row by its rowid; every value goes in as a bound parameter.
class Recordset {
public:
    explicit Recordset(Database& db) : db_(db) {}

    // All rows of a table, in the table's own order. Both openings refuse a
    // file another workstation replaced (Database::checkNotReplaced).
    void openTable(const QString& table);
    // A query with bound values. A single-table "select ... from t ..." can be
    // edited; any other query is read-only.
    void openQuery(const QString& sql, const QVariantList& params = {});
    void close();

    bool isOpen() const { return open_; }
    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    int recordCount() const { return liveCount_; }

    int fieldCount() const { return int(names_.size()); }
    QString fieldName(int index) const { return names_.value(index); }
    int fieldIndex(const QString& name) const;
    Field field(int index);
    Field field(const QString& name);

    void addNew();
    void edit();
    void setField(int index, const QVariant& value);
    void setField(const QString& name, const QVariant& value);
    void update();
    void cancelUpdate();
    void remove();

private:
    enum class Mode { None, Adding, Editing };
    struct Row {
        qint64 rowid = 0;
        QVector<QVariant> values;
        bool stale = false;
        bool deleted = false;
    };

    void load(const QString& sql, const QVariantList& params, bool hasRowid);
    void requireCurrent() const;
    void requireUpdatable() const;
    void refresh(Row& row);
    void skipDeletedForward();
    void skipDeletedBackward();
    void clearPending();
    const QString& writeSql();

    Database& db_;
    bool open_ = false;
    QString table_;          // empty when the recordset cannot be written
    QString selectList_;     // the column list to re-read a written row
    QStringList names_;
    QHash<QString, int> index_;
    QVector<Row> rows_;
    int position_ = 0;
    int liveCount_ = 0;
    Mode mode_ = Mode::None;
    // Values set since addNew/edit, in the order they were set.
    QVector<int> pendingColumns_;
    QVector<QVariant> pendingValues_;
    // The last write statement, reused while the same columns are written.
    QVector<int> lastColumns_;
    Mode lastMode_ = Mode::None;
    QString lastSql_;
};
