#pragma once

// Shared pieces of the menu, title bar and tutorial tests: a context on the fake backend with a
// signed-in user, a recording navigator and a shown window with an overlay host.
#include "foundation/navigator.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/overlay/overlay_host.h"

#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace orvo::test {

class RecordingNavigator : public Navigator {
public:
    struct Visit {
        QString location;
        QVariant extra;
    };
    bool hasScreen() const override { return true; }
    QString currentLocation() const override { return visits.empty() ? QString() : visits.back().location; }
    void go(const QString& location, const QVariant& extra = {}) override {
        visits.push_back({location, extra});
    }
    std::vector<Visit> visits;
};

class ShellFixture : public ::testing::Test {
protected:
    explicit ShellFixture(bool withNavigator = true) {
        api = &provideApiServices(ctx.context(), backend);
        if (withNavigator)
            navigator = &ctx->provide<Navigator>(std::make_unique<RecordingNavigator>());
        window = std::make_unique<QWidget>();
        window->resize(1280, 720);
        // As in the client, the shown screen and the host share a container below the window.
        auto* frame = new QVBoxLayout(window.get());
        frame->setContentsMargins(0, 0, 0, 0);
        content = new QWidget(window.get());
        frame->addWidget(content);
        host = new OverlayHost(content);
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
    }

    void signIn() {
        runTask(UserService::instance().saveUserInfo(
            Json{{"user", {{"id", "7"}, {"nickname", "tester"}, {"nicknameCode", "tester#1001"}}},
                 {"token", "t-1"}}));
    }

    TestContext ctx;
    FakeBackend backend;
    ApiService* api = nullptr;
    RecordingNavigator* navigator = nullptr;
    std::unique_ptr<QWidget> window;
    QWidget* content = nullptr; // what a test shows goes in here
    OverlayHost* host = nullptr;
};

} // namespace orvo::test
