#pragma once

#include "services/platform/database_statement.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace orvo {

// The per-user local database: the cached conversation list and the joined channels with their
// groups and sub-channels. Open only while a user is signed in. Tables are `friend_session`,
// `channel`, `channel_group` and `channel_son`; a row is a map from column name to value.
// Conditions use "?" placeholders whose values come in `whereArgs`; every value is bound.
// Failures (nobody signed in, a refused name, an SQLite error) are thrown to the caller.
class DatabaseService {
public:
    virtual ~DatabaseService() = default;

    // Opens the signed-in user's file unless it is already open; nothing while signed out.
    virtual QCoro::Task<> initialize() = 0;
    // One row, replacing a row with the same primary key. Result: the SQLite row id.
    virtual QCoro::Task<qint64> insert(QString table, QVariantMap values) = 0;
    // Every row in list order, each replacing, all in one transaction: all rows or none.
    virtual QCoro::Task<> batchInsert(QString table, QList<QVariantMap> rows) = 0;
    virtual QCoro::Task<QList<QVariantMap>> query(QString table, QString where = {},
                                                  QVariantList whereArgs = {},
                                                  std::optional<int> limit = std::nullopt) = 0;
    // Sets the given columns on the matching rows (conflicts abort). Result: rows changed.
    virtual QCoro::Task<int> update(QString table, QVariantMap values, QString where,
                                    QVariantList whereArgs) = 0;
    // Without a condition, every row of the table. Result: rows deleted.
    virtual QCoro::Task<int> deleteRows(QString table, QString where = {}, QVariantList whereArgs = {}) = 0;
    // The statements in list order inside one transaction: a failing one rolls back every
    // earlier one and is thrown, so the tables are either all written or as they were.
    virtual QCoro::Task<> runInTransaction(QList<DatabaseStatement> statements) = 0;
    // Closes the open database; a later operation opens it again while a user is signed in.
    virtual QCoro::Task<> close() = 0;
    // The same as close; sign-out calls it.
    virtual QCoro::Task<> dispose() = 0;
};

} // namespace orvo
