#pragma once

// A context on the fake backend with a signed-in user, a recording navigator, the unread
// counts, and a shown 1280 × 800 window under an overlay host whose layers open and close at
// once: the frame of the friend centre's tests.
#include "foundation/json.h"
#include "foundation/navigator.h"
#include "providers/unread_provider.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/card_grid_view.h"
#include "widgets/form/app_button.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace orvo::test {

class RecordingNavigator : public Navigator {
public:
    bool hasScreen() const override { return true; }
    QString currentLocation() const override { return locations.isEmpty() ? QString() : locations.back(); }
    void go(const QString& location, const QVariant& = {}) override { locations.append(location); }
    QStringList locations;
};

// A friend record as the lists send it.
inline Json friendJson(const char* userId, const char* nickname, std::optional<bool> online = true) {
    Json j{{"sessionId", std::string("s-") + userId},
           {"userId", userId},
           {"nickname", nickname},
           {"nicknameCode", std::string(nickname) + "#1"},
           {"headPortrait", nullptr}};
    if (online)
        j["isOnline"] = *online;
    return j;
}

// `count` friends with ids starting at `first`.
inline Json friendList(int first, int count) {
    Json list = Json::array();
    for (int i = first; i < first + count; ++i) {
        const std::string id = "u" + std::to_string(i);
        list.push_back(friendJson(id.c_str(), ("好友" + std::to_string(i)).c_str()));
    }
    return list;
}

inline Json page(Json list, bool more) {
    return Json{{"list", std::move(list)}, {"isNested", more}, {"totalPages", 3}};
}

inline Json askJson(const char* id, const char* state, const char* content = "你好") {
    return Json{{"id", id},          {"userId", "u1"},           {"userIdTo", "7"},
                {"state", state},    {"content", content},       {"createTime", "2024-03-05T10:20:30"},
                {"nickname", "小明"}, {"nicknameCode", "小明#1"}};
}

class FriendFixture : public ::testing::Test {
protected:
    FriendFixture() {
        api = &provideApiServices(ctx.context(), backend);
        navigator = &ctx->provide<Navigator>(std::make_unique<RecordingNavigator>());
        unread = &ctx->provide<UnreadProvider>(std::make_unique<UnreadProvider>());
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        host = new OverlayHost(window.get());
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
        window->show();
        runTask(UserService::instance().saveUserInfo(Json{
            {"user", {{"id", "7"}, {"nickname", "tester"}, {"phone", "13800000000"}}}, {"token", "t-1"}}));
    }

    // Shows `page` filling the window and lets it lay out.
    template <class Page> Page* show(Page* page) {
        window->layout()->addWidget(page);
        page->show();
        QCoreApplication::processEvents();
        return page;
    }

    template <class T> T* topCard() const {
        ModalLayer* top = host->topModal();
        return top ? qobject_cast<T*>(top->card()) : nullptr;
    }
    // The named button of the top dialog.
    DialogButton* dialogButton(const char* name) const {
        ModalLayer* top = host->topModal();
        return top ? top->card()->findChild<DialogButton*>(QString::fromLatin1(name)) : nullptr;
    }
    // Clicks the middle of button `id` of card `index`, as the pointer would.
    static void clickCardButton(CardGridView* grid, int index, int id) {
        for (const CardButton& button : grid->buttonsOf(index))
            if (button.id == id) {
                grid->clickAt(button.rect.center());
                return;
            }
        ADD_FAILURE() << "card " << index << " has no button " << id;
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TestContext ctx;
    FakeBackend backend;
    ApiService* api = nullptr;
    RecordingNavigator* navigator = nullptr;
    UnreadProvider* unread = nullptr;
    std::unique_ptr<QWidget> window;
    OverlayHost* host = nullptr;
};

} // namespace orvo::test
