// One session at a time: work started while one user was signed in never lands after that user
// signed out or another signed in, and sign-out leaves no per-user state behind.
#include "app/app_session_hooks.h"
#include "core/tray_test_fakes.h"
#include "models/tray_message_data.h"
#include "providers/channel_provider.h"
#include "providers/channel_unread_provider.h"
#include "providers/unread_provider.h"
#include "services/tray_message_service.h"
#include "services/tray_service.h"
#include "services/user/user_service.h"
#include "support/fake_backend.h"
#include "support/recording_window_host.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;
using test::FakeAnswer;

namespace {

Json loginAnswer(const char* id, const char* nickname, const char* token) {
    return Json{{"user", {{"id", id}, {"nickname", nickname}}}, {"token", token}};
}

class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        test::provideApiServices(ctx.context(), backend);
        users = &ctx->get<UserService>();
        navigator = &ctx->provide<Navigator>(std::make_unique<test::TrayTestNavigator>());
        host = &ctx->provide<WindowHostChannel>(std::make_unique<test::RecordingWindowHost>());
        TrayService::Options options;
        // The offscreen platform shows no icon anywhere, so a pretended tray is harmless there.
        options.trayAvailable = [] { return QGuiApplication::platformName() == QLatin1String("offscreen"); };
        options.blinkInterval = 5ms;
        tray = &ctx->provide<TrayService>(
            std::make_unique<TrayService>(ctx.context(), *host, std::move(options)));
        tray->setWindowHooks(TrayService::WindowHooks::forWidget(&window));
        tray->initSystemTray();
        messages = &ctx->provide<TrayMessageService>(
            std::make_unique<TrayMessageService>(ctx.context(), *host, *tray));
        messages->initialize();
        unread = &ctx->provide<UnreadProvider>(std::make_unique<UnreadProvider>());
        channels = &ctx->provide<ChannelProvider>(std::make_unique<ChannelProvider>());
        channelUnread = &ctx->provide<ChannelUnreadProvider>(std::make_unique<ChannelUnreadProvider>());
        ctx->provide<SessionHooks>(std::make_unique<AppSessionHooks>(ctx.context()));
    }

    void signIn(const char* id, const char* nickname, const char* token) {
        test::runTask(users->saveUserInfo(loginAnswer(id, nickname, token)));
    }
    QString storedUserId() {
        return QString::fromStdString(
            parseJson(ctx.preferences().value("user_info").toString()).value("id", std::string()));
    }

    QWidget window;
    test::TestContext ctx;
    test::FakeBackend backend;
    UserService* users = nullptr;
    test::TrayTestNavigator* navigator = nullptr;
    test::RecordingWindowHost* host = nullptr;
    TrayService* tray = nullptr;
    TrayMessageService* messages = nullptr;
    UnreadProvider* unread = nullptr;
    ChannelProvider* channels = nullptr;
    ChannelUnreadProvider* channelUnread = nullptr;
};

} // namespace

TEST_F(SessionTest, SignInAndSignOutMoveTheIdentityOn) {
    const SessionIdentity::Ticket start = ctx->session().ticket();
    signIn("1", "甲", "tok-a");
    const SessionIdentity::Ticket signedIn = ctx->session().ticket();
    EXPECT_NE(signedIn, start);
    test::runTask(users->logout());
    EXPECT_NE(ctx->session().ticket(), signedIn);
    EXPECT_FALSE(ctx->session().isCurrent(signedIn));
}

TEST_F(SessionTest, TheRecordOfAnEndedSessionNeverComesBack) {
    signIn("1", "甲", "tok-a");
    backend.enqueue("/user/getInfo", FakeAnswer::ok(Json{{"id", "1"}, {"nickname", "甲"}}).heldBack());
    QCoro::Task<> reload = users->updateUserInfo();
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));

    // A signs out while the reload is on its way: nothing of A comes back.
    test::runTask(users->logout());
    backend.releaseHeld();
    EXPECT_THROW(test::runTask(std::move(reload)), SessionEnded);
    EXPECT_FALSE(users->getCurrentUser().has_value());
    EXPECT_FALSE(users->getUserId().has_value());
    EXPECT_FALSE(ctx.preferences().contains("user_info"));

    // Nor into the session of the next user, whose database file is chosen by the user id.
    backend.enqueue("/user/getInfo", FakeAnswer::ok(Json{{"id", "1"}, {"nickname", "甲"}}).heldBack());
    signIn("2", "乙", "tok-b");
    reload = users->updateUserInfo();
    ASSERT_TRUE(test::waitUntil([&] { return backend.heldCount() == 1; }));
    test::runTask(users->logout());
    signIn("3", "丙", "tok-c");
    backend.releaseHeld();
    EXPECT_THROW(test::runTask(std::move(reload)), SessionEnded);
    EXPECT_EQ(users->getUserId(), "3");
    EXPECT_EQ(users->getCurrentUser()->nickname, "丙");
    EXPECT_EQ(storedUserId(), "3");
}

TEST_F(SessionTest, SignOutEmptiesEveryPerUserHolder) {
    signIn("1", "甲", "tok-a");
    test::runTask(messages->onFriendMessage("", "在吗", "小欧", "c1", 2));
    unread->batchUpdateUnread({{"c1", 2}});
    unread->setFriendRequestUnread(1);
    unread->setCurrentSession(QStringLiteral("c1"));
    channels->setChannels({Channel::fromJson(Json{{"id", "ch1"}, {"name", "甲的服务器"}})});
    channelUnread->batchUpdateUnread({{"ch1", 5}});
    channelUnread->batchUpdateMuteStatus({{"ch1", {{ChannelUnreadProvider::kWholeChannel, true}}}});
    ASSERT_FALSE(messages->heldIds().isEmpty());
    EXPECT_EQ(messages->isFlashing(), tray->isInitialized());

    test::runTask(users->logout());
    EXPECT_TRUE(messages->heldIds().isEmpty());
    EXPECT_FALSE(messages->isFlashing());
    EXPECT_FALSE(tray->isBlinking());
    EXPECT_EQ(host->methods().last(), "clearAllTrayMessages");
    EXPECT_EQ(unread->totalFriendUnread(), 0);
    EXPECT_FALSE(unread->currentSession().has_value());
    EXPECT_TRUE(channels->channels().isEmpty());
    EXPECT_TRUE(channelUnread->channelUnread().isEmpty());
    EXPECT_TRUE(channelUnread->muteStatus().isEmpty());
}

TEST_F(SessionTest, TrayWorkOfAnEndedSessionOpensAndShowsNothing) {
    signIn("1", "甲", "tok-a");
    test::runTask(messages->onFriendMessage("", "在吗", "小欧", "c1", 1));

    // A click on A's message whose window raise is still pending when A signs out.
    host->setHolding(true);
    host->callFromHost("onTrayMessageClick", {{"id", "c1"}, {"type", TrayMessageData::kFriend}});
    ASSERT_EQ(host->pending(), 1);
    // And a message of A that the host is still taking.
    QCoro::Task<> late = messages->onFriendMessage("", "还在吗", "小欧", "c2", 1);
    host->setHolding(false);
    test::runTask(users->logout());
    signIn("2", "乙", "tok-b");
    host->releaseAll();
    test::runTask(std::move(late));
    ASSERT_TRUE(test::waitUntil([&] { return host->pending() == 0; }));
    QCoreApplication::processEvents();

    EXPECT_TRUE(navigator->visited.isEmpty());
    EXPECT_TRUE(messages->heldIds().isEmpty());
    EXPECT_FALSE(messages->isFlashing());
    EXPECT_EQ(host->methods().last(), "removeTrayMessage"); // the late one is taken back
}
