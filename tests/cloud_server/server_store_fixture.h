#pragma once

// A signed-in context on the fake backend with the daemon service and the hosted-server store
// over it, a recording navigator, a fake clipboard, and a shown 1280 × 800 window under an
// overlay host whose layers open and close at once: the frame of the store's, the server list's
// and the home page's tests.
#include "foundation/json.h"
#include "foundation/navigator.h"
#include "models/cloud_server/cloud_server.h"
#include "providers/cloud_server_provider.h"
#include "services/api_service.h"
#include "services/cloud_server/cloud_server_websocket_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/fake_clipboard.h"
#include "support/fake_daemon.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/overlay/overlay_host.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace orvo::test {

class RecordingNavigator final : public Navigator {
public:
    bool hasScreen() const override { return true; }
    QString currentLocation() const override { return locations.isEmpty() ? QString() : locations.last(); }
    void go(const QString& location, const QVariant&) override { locations << location; }

    QStringList locations;
};

struct ServerFields {
    const char* id;
    const char* state = "normal";
    qint64 expireDay = 10;
};

inline Json serverJson(const ServerFields& s) {
    return Json{{"id", s.id},
                {"name", std::string("服务器 ") + s.id},
                {"state", s.state},
                {"expireDay", s.expireDay},
                {"addrPort", std::string(s.id) + ".demo.local:25565"},
                {"cpu", 200},
                {"memory", 4096},
                {"disk", 20480},
                {"nest", Json{{"image", ""}}}};
}

inline Json serverList(std::initializer_list<const char*> ids) {
    Json list = Json::array();
    for (const char* id : ids)
        list.push_back(serverJson({id}));
    return list;
}

class ServerStoreFixture : public ::testing::Test {
protected:
    static inline const QString kList = QStringLiteral("/servers/getMyServers");

    ServerStoreFixture() {
        api = &provideApiServices(ctx.context(), backend);
        runTask(UserService::instance().saveUserInfo(
            Json{{"user", {{"id", "7"}, {"nickname", "tester"}, {"headPortrait", ""}}}, {"token", "t-1"}}));
        connections = &ctx->provide<CloudServerWebSocketService>(
            std::make_unique<CloudServerWebSocketService>(*api, ctx->session()));
        store = &ctx->provide<CloudServerProvider>(std::make_unique<CloudServerProvider>(connections));
        navigator = &ctx->provide<Navigator>(std::make_unique<RecordingNavigator>());
        clipboard = &ctx->provide<ClipboardText>(std::make_unique<FakeClipboard>());
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        host = new OverlayHost(window.get());
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
    }

    void answerList(const Json& list) { backend.setAnswer(kList, FakeAnswer::ok(list)); }

    // Hands `list` to the store with every daemon address held back, so each record stays as the
    // test sets it (the pass waits on the first one's address).
    QList<std::shared_ptr<CloudServer>> setServers(const Json& list) {
        QList<std::shared_ptr<CloudServer>> records;
        for (const Json& j : list) {
            records << std::make_shared<CloudServer>(CloudServer::fromJson(j));
            backend.setAnswer(QStringLiteral("/servers/getWebsocket/") + records.last()->id,
                              FakeAnswer::ok(Json::object()).heldBack());
        }
        store->setServers(records);
        return records;
    }

    // Hands `list` to the store with each server's daemon on the FakeDaemon, and waits until all
    // are authenticated.
    QList<std::shared_ptr<CloudServer>> connectServers(const Json& list) {
        if (daemon.port() == 0) {
            EXPECT_TRUE(daemon.listen());
        }
        daemon.acceptAuth(QStringLiteral("T"));
        QList<std::shared_ptr<CloudServer>> records;
        for (const Json& j : list) {
            records << std::make_shared<CloudServer>(CloudServer::fromJson(j));
            const QString id = records.last()->id;
            backend.setAnswer(QStringLiteral("/servers/getWebsocket/") + id,
                              FakeAnswer::ok(Json{{"socket", daemon.url(id)}, {"token", "T"}}));
        }
        store->setServers(records);
        EXPECT_TRUE(waitUntil([&] {
            return std::all_of(records.begin(), records.end(),
                               [](const auto& r) { return r->isAuthenticated; });
        }));
        return records;
    }

    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    TestContext ctx;
    FakeBackend backend;
    ApiService* api = nullptr;
    CloudServerWebSocketService* connections = nullptr;
    CloudServerProvider* store = nullptr;
    FakeDaemon daemon;
    RecordingNavigator* navigator = nullptr;
    FakeClipboard* clipboard = nullptr;
    std::unique_ptr<QWidget> window;
    OverlayHost* host = nullptr;
};

} // namespace orvo::test
