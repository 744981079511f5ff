#pragma once

// The channel cache on a real SQLite file in the test's private data folder.
#include "repositories/channel_repository.h"
#include "services/platform/database_provider.h"
#include "services/platform/desktop/database_service_desktop.h"
#include "support/diag_capture.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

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
    QString m_name = QStringLiteral("channel_probe");
};

class ChannelDatabaseTest : public ::testing::Test {
protected:
    ChannelDatabaseTest() {
        auto service = std::make_unique<DatabaseServiceDesktop>(ctx.context());
        desktop = service.get();
        SessionSource session;
        session.isLoggedIn = [this] { return signedIn; };
        session.token = [this] { return signedIn ? std::optional<QString>("t") : std::nullopt; };
        session.userId = [this] { return signedIn ? std::optional<QString>(userId) : std::nullopt; };
        desktop->setSessionSource(session);
        database = &ctx->provide<DatabaseProvider>(std::make_unique<DatabaseProvider>(std::move(service)));
        repository = &ctx->provide<ChannelRepository>(std::make_unique<ChannelRepository>(*database, ctx->session()));
        runTask(desktop->initialize());
    }

    TestContext ctx;
    DatabaseServiceDesktop* desktop = nullptr;
    DatabaseProvider* database = nullptr;
    ChannelRepository* repository = nullptr;
    bool signedIn = true;
    QString userId = QStringLiteral("10001");
    DiagCapture diag;
};

} // namespace orvo::test
