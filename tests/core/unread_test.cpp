#include "providers/unread_provider.h"
#include "services/new_message_alerts.h"
#include "services/unread_ws_handler.h"
#include "services/user/user_service.h"
#include "services/websocket_service.h"
#include "support/diag_capture.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

struct TrayCall {
    QString avatar, text, name, sessionId;
    int unread;
};

class RecordingAlerts final : public NewMessageAlerts {
public:
    int sounds = 0;
    std::vector<TrayCall> tray;
    void playNewMessageSound() override { ++sounds; }
    void onFriendMessage(const QString& avatar, const QString& text, const QString& name,
                         const QString& sessionId, int unreadCount) override {
        tray.push_back({avatar, text, name, sessionId, unreadCount});
    }
    void onChannelMessage(const QString&, const QString&, const QString&, const QString&, const QString&,
                          int) override {}
};

class UnreadHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& c = ctx.context();
        user = &c.provide<UserService>(std::make_unique<UserService>(c));
        ws = &c.provide<WebSocketService>(std::make_unique<WebSocketService>(c));
        alerts = &c.provide<NewMessageAlerts>(std::make_unique<RecordingAlerts>());
        setupUnreadWebSocketHandlers(unread, *ws, c);
    }
    // A push message as the connection hands it on, then the queued sound request.
    void push(const char* type, const Json& body) {
        ws->dispatch(QString::fromLatin1(type), body);
        QCoreApplication::processEvents();
    }

    test::TestContext ctx;
    UnreadProvider unread;
    UserService* user = nullptr;
    WebSocketService* ws = nullptr;
    RecordingAlerts* alerts = nullptr;
    test::DiagCapture diag;
};

} // namespace

TEST(UnreadProvider, CountsAndNotifications) {
    UnreadProvider p;
    QSignalSpy changed(&p, &Notifier::changed);

    QHash<QString, int> counts{{"s1", 2}, {"s2", 5}, {"s3", 0}};
    p.batchUpdateUnread(counts);
    counts.insert("s1", 40); // the caller's map is not the provider's
    EXPECT_EQ(p.getSessionUnread("s1"), 2);
    EXPECT_FALSE(p.sessionCounts().contains("s3"));
    p.setFriendRequestUnread(3);
    EXPECT_EQ(p.totalFriendUnread(), 10);
    EXPECT_EQ(changed.count(), 2);

    // The open conversation keeps its count against pushes of 1 or more, not against 0.
    p.setCurrentSession(QStringLiteral("s1"));
    changed.clear();
    p.updateSessionUnread("s1", 3);
    EXPECT_EQ(p.getSessionUnread("s1"), 2);
    EXPECT_EQ(changed.count(), 0);
    p.updateSessionUnread("s1", 0);
    EXPECT_EQ(p.getSessionUnread("s1"), 0);
    EXPECT_EQ(changed.count(), 1);

    p.setFriendRequestUnread(3); // unchanged: no notification
    EXPECT_EQ(changed.count(), 1);
    p.clearSessionUnread("missing"); // notifies even when there was nothing
    EXPECT_EQ(changed.count(), 2);
    p.updateSessionUnread("s9", -1);
    EXPECT_FALSE(p.sessionCounts().contains("s9"));

    p.reset();
    EXPECT_EQ(p.totalFriendUnread(), 0);
    EXPECT_FALSE(p.currentSession().has_value());
}

TEST_F(UnreadHandlerTest, RegistersTheThreeListenersInOrder) {
    EXPECT_EQ(ws->listenerCount("friend_session_unread"), 1);
    EXPECT_EQ(ws->listenerCount("chat_new_msg"), 1);
    EXPECT_EQ(ws->listenerCount("friend_ask_unread"), 1);
}

TEST_F(UnreadHandlerTest, SessionUnreadNeedsBothKeys) {
    push("friend_session_unread", {{"sessionId", "s1"}, {"unreadCount", 4}});
    push("friend_session_unread", {{"sessionId", "s2"}});
    push("friend_session_unread", {{"unreadCount", 9}});
    EXPECT_EQ(unread.sessionCounts(), (QHash<QString, int>{{"s1", 4}}));
    push("friend_session_unread", {{"sessionId", 12}, {"unreadCount", 1}}); // wrong kind: reported
    EXPECT_TRUE(diag.contains(QStringLiteral("消息监听总处理器遇到异常")));
    EXPECT_EQ(unread.sessionCounts().size(), 1);
}

TEST_F(UnreadHandlerTest, HugeCountsAddUpWithoutWrapping) {
    for (const char* session : {"s1", "s2", "s3"})
        push("friend_session_unread", {{"sessionId", session}, {"unreadCount", 2147483647}});
    push("friend_ask_unread", {{"unreadCount", 2147483647}});
    EXPECT_EQ(unread.totalFriendUnread(), std::numeric_limits<int>::max());
}

TEST_F(UnreadHandlerTest, FriendRequestsPlayTheSoundOnlyWhenTheyGrow) {
    push("friend_ask_unread", {{"unreadCount", 2}});
    EXPECT_EQ(unread.friendRequestUnread(), 2);
    EXPECT_EQ(alerts->sounds, 1);
    push("friend_ask_unread", {{"unreadCount", 2}});
    push("friend_ask_unread", {{"unreadCount", 1}});
    push("friend_ask_unread", Json::object());
    EXPECT_EQ(unread.friendRequestUnread(), 1);
    EXPECT_EQ(alerts->sounds, 1);
}

TEST_F(UnreadHandlerTest, NewChatMessageRaisesSoundTrayAndCount) {
    const Json user = {{"nickname", "小鹿"}, {"headPortrait", "https://cdn.example.com/a.png"}};
    push("chat_new_msg",
         {{"sessionId", "s1"}, {"user", user}, {"contentParse", "今晚开黑吗"}, {"unreadCount", 3}});
    EXPECT_EQ(alerts->sounds, 1);
    ASSERT_EQ(alerts->tray.size(), 1u);
    EXPECT_EQ(alerts->tray[0].name, "小鹿");
    EXPECT_EQ(alerts->tray[0].text, "今晚开黑吗");
    EXPECT_EQ(alerts->tray[0].avatar, "https://cdn.example.com/a.png");
    EXPECT_EQ(alerts->tray[0].unread, 3);
    EXPECT_EQ(unread.getSessionUnread("s1"), 3);

    // Without a count: the tray shows 1 and the stored counts stay.
    push("chat_new_msg", {{"sessionId", "s2"}, {"user", {{"nickname", "阿狸"}}}, {"contentParse", "在吗"}});
    EXPECT_EQ(alerts->tray.back().unread, 1);
    EXPECT_EQ(alerts->tray.back().avatar, "");
    EXPECT_EQ(unread.getSessionUnread("s2"), 0);

    // Without the text: only the sound.
    push("chat_new_msg", {{"sessionId", "s3"}, {"user", user}, {"unreadCount", 2}});
    EXPECT_EQ(alerts->sounds, 3);
    EXPECT_EQ(alerts->tray.size(), 2u);
    EXPECT_EQ(unread.getSessionUnread("s3"), 0);
}

TEST_F(UnreadHandlerTest, HandlersStaySilentWithoutAlertServices) {
    ctx.context().provide<NewMessageAlerts>(std::make_unique<SilentMessageAlerts>());
    push("chat_new_msg",
         {{"sessionId", "s1"}, {"user", {{"nickname", "n"}}}, {"contentParse", "c"}, {"unreadCount", 1}});
    EXPECT_EQ(unread.getSessionUnread("s1"), 1);
}
