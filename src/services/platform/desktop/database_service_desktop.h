#pragma once

#include "services/platform/database_service.h"
#include "services/platform/session_source.h"

#include <QString>

class QSqlDatabase;

namespace orvo {

class AppContext;

// SQLite through QtSql: one file per user, "orvo_db_" + user id + ".db" in "OrvoTemp/orvo_db"
// under the system temporary folder (under the configured data folder when one is set). The
// folders are owner-only. Table names are limited to the four known tables, column names to
// identifiers, conditions to "column op ?" terms joined by AND/OR; values are always bound.
// Every operation first makes sure the open file is the signed-in user's: a switch of user
// closes the previous file, and nobody signed in means no operation.
class DatabaseServiceDesktop final : public DatabaseService {
public:
    explicit DatabaseServiceDesktop(AppContext& context);
    ~DatabaseServiceDesktop() override;

    void setSessionSource(SessionSource session) { m_session = std::move(session); }

    QCoro::Task<> initialize() override;
    QCoro::Task<qint64> insert(QString table, QVariantMap values) override;
    QCoro::Task<> batchInsert(QString table, QList<QVariantMap> rows) override;
    QCoro::Task<QList<QVariantMap>> query(QString table, QString where, QVariantList whereArgs,
                                          std::optional<int> limit) override;
    QCoro::Task<int> update(QString table, QVariantMap values, QString where,
                            QVariantList whereArgs) override;
    QCoro::Task<int> deleteRows(QString table, QString where, QVariantList whereArgs) override;
    QCoro::Task<> runInTransaction(QList<DatabaseStatement> statements) override;
    QCoro::Task<> close() override;
    QCoro::Task<> dispose() override;

    bool isOpen() const { return !m_openUserId.isEmpty(); }
    QString openUserId() const { return m_openUserId; }
    QString databaseFolder() const;
    // Throws for a user id that is not letters and digits only.
    QString databasePath(const QString& userId) const;

private:
    qint64 insertNow(const QString& table, const QVariantMap& values);
    void batchInsertNow(const QString& table, const QList<QVariantMap>& rows);
    QList<QVariantMap> queryNow(const QString& table, const QString& where, const QVariantList& whereArgs,
                                std::optional<int> limit);
    int updateNow(const QString& table, const QVariantMap& values, const QString& where,
                  const QVariantList& whereArgs);
    int deleteNow(const QString& table, const QString& where, const QVariantList& whereArgs);
    void runInTransactionNow(const QList<DatabaseStatement>& statements);
    void initializeNow();
    void closeNow();
    QSqlDatabase database();
    void openFor(const QString& userId);

    AppContext& m_context;
    SessionSource m_session;
    QString m_connectionName;
    QString m_openUserId; // empty while closed
};

} // namespace orvo
