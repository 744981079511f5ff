#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace orvo {

// One write of a group that DatabaseService::runInTransaction applies all together or not at
// all. Tables, columns and conditions follow the same rules as the single operations.
struct DatabaseStatement {
    enum class Kind { Insert, Update, Delete };

    Kind kind = Kind::Insert;
    QString table;
    QVariantMap values; // insert: the row, replacing one with the same key; update: the columns set
    QString where;      // update and delete: a condition with "?" placeholders
    QVariantList whereArgs;

    static DatabaseStatement insert(QString table, QVariantMap row) {
        return {Kind::Insert, std::move(table), std::move(row), {}, {}};
    }
    static DatabaseStatement update(QString table, QVariantMap values, QString where,
                                    QVariantList whereArgs) {
        return {Kind::Update, std::move(table), std::move(values), std::move(where), std::move(whereArgs)};
    }
    // Without a condition, every row of the table.
    static DatabaseStatement deleteRows(QString table, QString where = {}, QVariantList whereArgs = {}) {
        return {Kind::Delete, std::move(table), {}, std::move(where), std::move(whereArgs)};
    }
};

} // namespace orvo
