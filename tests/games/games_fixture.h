#pragma once

// The frame of the game centre tests: a context on the fake backend with a signed-in user, a
// shown window whose content holds an overlay host (dialogs and toasts open at once), and, on
// request, the client's own router over that content.
#include "core/router_test_helpers.h"
#include "foundation/router/router.h"
#include "routes/app_route.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/overlay/overlay_host.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace orvo::test {

inline const QString kClassesPath = QStringLiteral("/gameClass/getGameClass");
inline const QString kHotPath = QStringLiteral("/game/getHotGames");
inline const QString kSearchPath = QStringLiteral("/game/searchGameList");
inline const QString kNoticesPath = QStringLiteral("/gameNotice/getNoticeList");
inline const QString kRecentPath = QStringLiteral("/gameUserPlay/getGameUserPlayList");

// A game as the backend sends it. Its pictures are no web addresses, so nothing is fetched and
// the cards show their placeholders.
inline Json hotGameJson(const QString& id, const QString& title,
                        const QString& classId = QStringLiteral("3")) {
    return Json{{"id", id},
                {"title", title},
                {"icon", "icon-" + id.toStdString()},
                {"background", "wide-" + id.toStdString()},
                {"summary", "summary of " + title.toStdString()},
                {"introduction", "introduction of " + title.toStdString()},
                {"gameClassId", classId},
                {"hot", 12},
                {"nowPlayNum", "3"}};
}

inline Json recentGameJson(const QString& id, const QString& title) {
    return Json{{"gameId", id}, {"gameTitle", title}, {"icon", "icon"}, {"gameClassId", "3"}};
}

inline Json noticeJson(const QString& title, const QString& type, const QString& content) {
    return Json{{"id", "n-" + title.toStdString()}, {"title", title}, {"type", type}, {"content", content}};
}

class GamesFixture : public ::testing::Test {
protected:
    GamesFixture() {
        api = &provideApiServices(ctx.context(), backend);
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        auto* frame = new QVBoxLayout(window.get());
        frame->setContentsMargins(0, 0, 0, 0);
        content = new QWidget(window.get());
        frame->addWidget(content);
        contentLayout = new QVBoxLayout(content);
        contentLayout->setContentsMargins(0, 0, 0, 0);
        host = new OverlayHost(content);
        host->setAnimationsEnabled(false);
        host->registerIn(ctx.context());
        runTask(UserService::instance().saveUserInfo(
            Json{{"user", {{"id", "7"}, {"nickname", "tester"}}}, {"token", "t-1"}}));
        // Whatever the shell around the centre asks besides the catalogue.
        backend.setAnswer(QStringLiteral("/channel/getChannelList"), FakeAnswer::ok(Json::array()));
    }

    ~GamesFixture() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows `widget` in the window.
    template <class W> W* show(W* widget) {
        contentLayout->addWidget(widget);
        window->show();
        return widget;
    }

    // The client's router over the window's content; navigations go through it.
    // The app's router shown at `location` (else where the app lands, which loads its own page).
    Router& openRouter(const QString& location = {}) {
        router = &installAppRouter(ctx.context());
        if (!location.isEmpty())
            router->go(location);
        show(router->createView());
        return *router;
    }

    template <class Page> Page* page(const char* name) const {
        return router && router->view()
                   ? qobject_cast<Page*>(findPage(*router->view(), QString::fromUtf8(name)))
                   : nullptr;
    }

    // Answers every catalogue path with these lists until told otherwise.
    void answerCatalogue(const Json& classes, const Json& hot, const Json& recent, const Json& notices) {
        backend.setAnswer(kClassesPath, FakeAnswer::ok(classes));
        backend.setAnswer(kHotPath, FakeAnswer::ok(hot));
        backend.setAnswer(kRecentPath, FakeAnswer::ok(recent));
        backend.setAnswer(kNoticesPath, FakeAnswer::ok(notices));
    }

    TestContext ctx;
    FakeBackend backend;
    ApiService* api = nullptr;
    std::unique_ptr<QWidget> window;
    QWidget* content = nullptr;
    QVBoxLayout* contentLayout = nullptr;
    OverlayHost* host = nullptr;
    Router* router = nullptr;
};

} // namespace orvo::test
