#pragma once

// A context on the fake backend with a signed-in user, a recording navigator and a shown window
// under an overlay host whose layers open and close at once: the frame of the settings tests.
#include "foundation/navigator.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace orvo::test {

class SettingsNavigator : public Navigator {
public:
    bool hasScreen() const override { return true; }
    QString currentLocation() const override { return locations.isEmpty() ? QString() : locations.back(); }
    void go(const QString& location, const QVariant& = {}) override { locations.append(location); }
    QStringList locations;
};

class SettingsFixture : public ::testing::Test {
protected:
    SettingsFixture() {
        api = &provideApiServices(ctx.context(), backend);
        navigator = &ctx->provide<Navigator>(std::make_unique<SettingsNavigator>());
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        host = new OverlayHost(window.get());
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
        window->show();
        runTask(UserService::instance().saveUserInfo(Json{
            {"user", {{"id", "7"}, {"nickname", "tester"}, {"phone", "13800000000"}}}, {"token", "t-1"}}));
    }

    template <class T> T* topCard() const {
        ModalLayer* top = host->topModal();
        return top ? qobject_cast<T*>(top->card()) : nullptr;
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TestContext ctx;
    FakeBackend backend;
    ApiService* api = nullptr;
    SettingsNavigator* navigator = nullptr;
    std::unique_ptr<QWidget> window;
    OverlayHost* host = nullptr;
};

} // namespace orvo::test
