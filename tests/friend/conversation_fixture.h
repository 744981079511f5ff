#pragma once

// The conversation cache on a real SQLite file in the test's private data folder, and the API
// client against the fake backend.
#include "repositories/friend_session_repository.h"
#include "services/api_service.h"
#include "services/platform/database_provider.h"
#include "services/platform/desktop/database_service_desktop.h"
#include "support/database_file_probe.h"
#include "support/diag_capture.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvo::test {

// The conversation cache over the real database service on a SQLite file of `userId` in the
// context's data folder, always signed in.
inline DatabaseServiceDesktop& provideConversationCache(TestContext& ctx, const QString& userId) {
    auto service = std::make_unique<DatabaseServiceDesktop>(ctx.context());
    DatabaseServiceDesktop* desktop = service.get();
    SessionSource session;
    session.isLoggedIn = [] { return true; };
    session.token = [] { return std::optional<QString>("t"); };
    session.userId = [userId] { return std::optional<QString>(userId); };
    desktop->setSessionSource(session);
    auto& database = ctx->provide<DatabaseProvider>(std::make_unique<DatabaseProvider>(std::move(service)));
    ctx->provide<FriendSessionRepository>(
        std::make_unique<FriendSessionRepository>(database, ctx->session()));
    runTask(desktop->initialize());
    return *desktop;
}

class ConversationTest : public ::testing::Test {
protected:
    ConversationTest() {
        desktop = &provideConversationCache(ctx, userId);
        cache = &ctx->get<FriendSessionRepository>();
        api = &provideApiServices(ctx.context(), backend);
    }

    static FriendSession session(const QString& id, const QString& title = QStringLiteral("阿杰"),
                                 const QString& type = QStringLiteral("friend")) {
        FriendSession s;
        s.id = id;
        s.type = type;
        s.title = title;
        return s;
    }

    QStringList cachedIds() {
        QStringList ids;
        for (const FriendSession& s : runTask(cache->getAllSessions()))
            ids << s.id;
        return ids;
    }

    TestContext ctx;
    QString userId = QStringLiteral("10001");
    DatabaseServiceDesktop* desktop = nullptr;
    FriendSessionRepository* cache = nullptr;
    FakeBackend backend;
    ApiService* api = nullptr;
    DiagCapture diag;
};

} // namespace orvo::test
