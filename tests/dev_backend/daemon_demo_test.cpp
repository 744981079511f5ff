// The hosted servers' daemon of the development backend, run as the demo runs it, against the
// client's own daemon service: every seeded server that has not expired authenticates and
// reaches its daemon state with live figures, and the installing one completes.
#include "api/cloud_server/servers_api.h"
#include "dev_backend_program.h"
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/terminal_buffer.h"
#include "services/api_service.h"
#include "services/cloud_server/cloud_server_websocket_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "support/fake_secret_store.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;

TEST(DevDaemon, EverySeededServerReachesItsDaemonStateAndTheInstallingOneCompletes) {
    DevBackendProgram program;
    ASSERT_NE(program.port(), 0);
    ASSERT_NE(program.daemonPort(), 0);
    TestContext ctx;
    ctx->mutableConfig().apiUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(program.port());
    ctx->provide<HttpClient>(std::make_unique<HttpClient>());
    ctx->provide<SecretStore>(std::make_unique<FakeSecretStore>());
    auto& users = ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
    auto& api = ctx->provide<ApiService>(std::make_unique<ApiService>(ctx.context()));
    const Json login = runTask(
        api.post(QStringLiteral("/user/pwdLogin"), Json{{"phone", "13800000000"}, {"password", "demo"}}));
    runTask(users.saveUserInfo(login));

    CloudServerWebSocketService service(api, ctx->session());
    service.setStatsInterval(std::chrono::milliseconds(200));
    const QList<std::shared_ptr<CloudServer>> servers = runTask(ServersApi(api).getMyServers());
    ASSERT_GE(servers.size(), 5);
    service.setServers(servers);

    const auto settled = [&] {
        for (const auto& s : servers) {
            if (s->state == u"expire")
                continue;
            const bool daemonState = s->runningStatus == u"running" || s->runningStatus == u"offline";
            if (!s->isAuthenticated || !daemonState || s->status || !s->liveDiskBytes || !s->liveRxBytes)
                return false;
        }
        return true;
    };
    ASSERT_TRUE(waitUntil(settled, std::chrono::seconds(30)));
    for (const auto& s : servers) {
        SCOPED_TRACE(s->id.toStdString());
        if (s->state == u"expire") {
            EXPECT_EQ(s->getDisplayStatusTitle(), "已过期");
            EXPECT_FALSE(s->isAuthenticated);
            continue;
        }
        ASSERT_NE(s->terminal(), nullptr);
        if (s->runningStatus == u"running") {
            EXPECT_GT(*s->liveUptime, 0);
            EXPECT_GT(*s->liveCpu, 0);
            EXPECT_LE(*s->liveCpu, double(s->cpu));
            EXPECT_GT(*s->liveMemoryBytes, 0);
        }
        EXPECT_LE(*s->liveDiskBytes, s->disk * 1048576);
    }
    const auto installing = service.getServerById(QStringLiteral("srv-1004"));
    ASSERT_TRUE(installing);
    EXPECT_EQ(installing->runningStatus, "offline");
    EXPECT_FALSE(installing->installStatus.has_value());

    // The running one answers a command in its console; a power action walks through its states.
    const auto running = service.getServerById(QStringLiteral("srv-1001"));
    ASSERT_TRUE(running && running->runningStatus == u"running");
    EXPECT_TRUE(service.sendCommand(running->id, QStringLiteral("say 大家好")));
    const auto consoleHas = [](const CloudServer& s, const QString& text) {
        const TerminalBuffer* t = s.terminal();
        for (int i = 0; t && i < t->lineCount(); ++i)
            if (t->line(i).text().contains(text))
                return true;
        return false;
    };
    EXPECT_TRUE(waitUntil([&] { return consoleHas(*running, QStringLiteral("[Server] 大家好")); }));
    QStringList states{QStringLiteral("running")};
    service.setOnServerUpdated([&](const QString& id) {
        if (id == running->id && running->runningStatus &&
            (states.isEmpty() || states.last() != *running->runningStatus))
            states << *running->runningStatus;
    });
    EXPECT_FALSE(service.killServer(running->id)); // only a stopping server is killed
    EXPECT_TRUE(service.stopServer(running->id));
    EXPECT_TRUE(waitUntil([&] { return running->runningStatus == u"offline"; }, std::chrono::seconds(10)));
    EXPECT_EQ(states, (QStringList{"running", "stopping", "offline"}));
}
