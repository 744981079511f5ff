#pragma once

// The channel cache on a real SQLite file in the test's private data folder.
#include "repositories/channel_repository.h"
#include "services/platform/database_provider.h"
#include "services/platform/desktop/database_service_desktop.h"
#include "support/database_file_probe.h"
#include "support/diag_capture.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvo::test {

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
        repository =
            &ctx->provide<ChannelRepository>(std::make_unique<ChannelRepository>(*database, ctx->session()));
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
