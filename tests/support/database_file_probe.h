#pragma once

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace orvo::test {

// Opens the database file of `userId` through a connection of its own, as another program
// would: to count rows and to put a fault into the schema.
class DatabaseFileProbe {
public:
    DatabaseFileProbe(const QString& dataDir, const QString& userId) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(
            QDir(dataDir).filePath(QStringLiteral("OrvoTemp/orvo_db/orvo_db_%1.db").arg(userId)));
        db.open();
    }
    ~DatabaseFileProbe() {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    int count(const QString& table) const {
        QSqlQuery q(QSqlDatabase::database(m_name));
        q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        return q.next() ? q.value(0).toInt() : -1;
    }
    bool exec(const QString& sql) const {
        QSqlQuery q(QSqlDatabase::database(m_name));
        return q.exec(sql);
    }

private:
    QString m_name = QStringLiteral("database_file_probe");
};

} // namespace orvo::test
