#include "repositories/friend_session_repository.h"

#include "app/app_context.h"
#include "foundation/diag.h"
#include "services/platform/database_provider.h"
#include "services/platform/database_service.h"

namespace orvo {

namespace {

const QString kTable = QStringLiteral("friend_session");

QCoro::Task<QList<FriendSession>> readAll(DatabaseService& db) {
    QCoro::Task<QList<QVariantMap>> querying = db.query(kTable);
    const QList<QVariantMap> rows = co_await std::move(querying);
    QList<FriendSession> sessions;
    sessions.reserve(rows.size());
    for (const QVariantMap& row : rows)
        sessions.append(FriendSession::fromRow(row));
    co_return sessions;
}

QList<DatabaseStatement> replaceAll(const QList<FriendSession>& sessions) {
    QList<DatabaseStatement> statements;
    statements.reserve(sessions.size() + 1);
    statements.append(DatabaseStatement::deleteRows(kTable));
    for (const FriendSession& s : sessions)
        statements.append(DatabaseStatement::insert(kTable, s.toRow()));
    return statements;
}

QVariantMap columnsBesideId(const FriendSession& s) {
    QVariantMap columns = s.toRow();
    columns.remove(QStringLiteral("id"));
    return columns;
}

} // namespace

FriendSessionRepository& FriendSessionRepository::instance() {
    return AppContext::current().get<FriendSessionRepository>();
}

QCoro::Task<QList<FriendSession>> FriendSessionRepository::getAllSessions() {
    try {
        QCoro::Task<QList<FriendSession>> reading = readAll(m_database.service());
        co_return co_await std::move(reading);
    } catch (const std::exception& e) {
        diagFailure(QStringLiteral("获取会话列表失败: "), e, "FriendSessionRepository::getAllSessions");
    }
    co_return QList<FriendSession>();
}

QCoro::Task<> FriendSessionRepository::saveSessions(QList<FriendSession> sessions) {
    if (sessions.isEmpty())
        co_return;
    try {
        QCoro::Task<> writing = m_database.service().runInTransaction(replaceAll(sessions));
        co_await std::move(writing);
    } catch (const std::exception& e) {
        diagFailure(QStringLiteral("保存会话列表失败: "), e, "FriendSessionRepository::saveSessions");
    }
}

QCoro::Task<> FriendSessionRepository::updateSession(FriendSession session) {
    try {
        const QVariantList where{session.id};
        QCoro::Task<int> updating =
            m_database.service().update(kTable, columnsBesideId(session), QStringLiteral("id = ?"), where);
        co_await std::move(updating);
    } catch (const std::exception& e) {
        diag(QStringLiteral("更新会话失败: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> FriendSessionRepository::deleteSession(QString id) {
    try {
        const QVariantList where{id};
        QCoro::Task<int> deleting = m_database.service().deleteRows(kTable, QStringLiteral("id = ?"), where);
        co_await std::move(deleting);
    } catch (const std::exception& e) {
        diag(QStringLiteral("删除会话失败: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace orvo
