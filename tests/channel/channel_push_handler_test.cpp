#include "core/websocket_test_fixture.h"
#include "providers/channel_unread_provider.h"
#include "services/channel/channel_unread_ws_setup.h"
#include "services/new_message_alerts.h"

#include <QCoreApplication>

using namespace orvo;

namespace {

struct ChannelTray {
    QString avatar, channelId, content, channelSonId, name;
    int unread;
    bool operator==(const ChannelTray&) const = default;
};

class RecordingAlerts final : public NewMessageAlerts {
public:
    int sounds = 0;
    std::vector<ChannelTray> tray;
    void playNewMessageSound() override { ++sounds; }
    void onFriendMessage(const QString&, const QString&, const QString&, const QString&, int) override {}
    void onChannelMessage(const QString& avatar, const QString& channelId, const QString& content,
                          const QString& channelSonId, const QString& name, int unreadCount) override {
        tray.push_back({avatar, channelId, content, channelSonId, name, unreadCount});
    }
};

class ChannelPushTest : public test::PushConnectionTest {
protected:
    void SetUp() override {
        PushConnectionTest::SetUp();
        alerts = &ctx->context().provide<NewMessageAlerts>(std::make_unique<RecordingAlerts>());
        setupChannelUnreadWebSocketHandlers(unread, *ws, ctx->context());
        ws->connect();
        ASSERT_TRUE(connectedAs(1));
    }

    // Sends the frames, then a marker count after them, and waits until the marker has arrived
    // and the sound requested meanwhile has run.
    void deliver(const std::vector<Json>& frames) {
        for (const Json& f : frames)
            server.sendText(dumpJsonText(f));
        const qint64 mark = ++marker;
        server.sendText(dumpJsonText(
            Json{{"type", "channel_unread"}, {"body", {{"channelId", "marker"}, {"unreadCount", mark}}}}));
        ASSERT_TRUE(test::waitUntil([&] { return unread.getChannelUnread("marker") == mark; }));
        QCoreApplication::processEvents();
    }

    ChannelUnreadProvider unread;
    RecordingAlerts* alerts = nullptr;
    qint64 marker = 0;
};

Json message(const char* type, Json body) {
    return Json{{"type", type}, {"body", std::move(body)}};
}

} // namespace

TEST_F(ChannelPushTest, CountsMoveOnlyThroughTheUnreadMessages) {
    unread.setCurrentChannel(QStringLiteral("c1"), QStringLiteral("s1"));
    unread.updateChannelUnread("c1", 4);
    unread.updateChannelSonUnread("c2", "s2", 2);
    struct Case {
        const char* what;
        Json frame;
        qint64 c1Total, s1, s2;
    } cases[] = {
        {"a total without a count changes nothing", message("channel_unread", {{"channelId", "c1"}}), 4, 0,
         2},
        {"a total of 0 removes it", message("channel_unread", {{"channelId", "c1"}, {"unreadCount", 0}}), 0,
         0, 2},
        {"a count for the open sub-channel is dropped",
         message("channel_son_unread", {{"channelId", "c1"}, {"channelSonId", "s1"}, {"unreadCount", 5}}), 0,
         0, 2},
        {"a count for another sub-channel is held",
         message("channel_son_unread", {{"channelId", "c2"}, {"channelSonId", "s2"}, {"unreadCount", 7}}), 0,
         0, 7},
        {"0 removes it",
         message("channel_son_unread", {{"channelId", "c2"}, {"channelSonId", "s2"}, {"unreadCount", 0}}), 0,
         0, 0},
        {"a text count fails the listener and changes nothing",
         message("channel_son_unread", {{"channelId", "c2"}, {"channelSonId", "s2"}, {"unreadCount", "3"}}),
         0, 0, 0},
        {"a new message changes no count",
         message("channel_new_msg",
                 {{"channelId", "c2"}, {"channelSonId", "s2"}, {"contentParse", "hi"}, {"unreadCount", 9}}),
         0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver({c.frame});
        EXPECT_EQ(unread.getChannelUnread("c1"), c.c1Total);
        EXPECT_EQ(unread.getChannelSonUnread("c1", "s1"), c.s1);
        EXPECT_EQ(unread.getChannelSonUnread("c2", "s2"), c.s2);
    }
    EXPECT_TRUE(diag.contains("消息监听总处理器遇到异常"));
}

TEST_F(ChannelPushTest, NewMessagesSoundAndShowUnlessMuted) {
    unread.updateChannelMuteStatus("quiet", true);
    unread.updateChannelSonMuteStatus("c1", "hushed", true);
    struct Case {
        const char* what;
        Json body;
        int sounds;
        std::optional<ChannelTray> tray;
        const char* line; // a diagnostic line it prints, or nullptr
    } cases[] = {
        {"complete",
         {{"channelId", "c1"},
          {"channelSonId", "s1"},
          {"contentParse", "今晚开黑"},
          {"channelIcon", "  http://x/i.png "},
          {"channelName", "周末"},
          {"unreadCount", 3}},
         1,
         ChannelTray{"http://x/i.png", "c1", "今晚开黑", "s1", "周末", 3},
         nullptr},
        {"no name and no count",
         {{"channelId", "c1"}, {"channelSonId", "s1"}, {"contentParse", "在吗"}},
         1,
         ChannelTray{"", "c1", "在吗", "s1", "频道消息", 1},
         nullptr},
        {"the whole server muted, not the sub-channel",
         {{"channelId", "quiet"}, {"channelSonId", "s1"}, {"contentParse", "x"}},
         0,
         std::nullopt,
         nullptr},
        {"the sub-channel muted",
         {{"channelId", "c1"}, {"channelSonId", "hushed"}, {"contentParse", "x"}},
         0,
         std::nullopt,
         nullptr},
        {"no text",
         {{"channelId", "c1"}, {"channelSonId", "s1"}},
         1,
         std::nullopt,
         "Tray/Channel: Received incomplete message data: "},
        {"no server: the mute check is skipped",
         {{"channelId", nullptr}, {"channelSonId", "hushed"}, {"contentParse", "x"}},
         1,
         std::nullopt,
         "Tray/Channel: Received incomplete message data: "},
        {"an id of another kind",
         {{"channelId", 5}, {"channelSonId", "s1"}, {"contentParse", "x"}},
         0,
         std::nullopt,
         "Tray/Channel: Error processing new message for tray: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        alerts->sounds = 0;
        alerts->tray.clear();
        test::DiagCapture lines;
        deliver({message("channel_new_msg", c.body)});
        EXPECT_EQ(alerts->sounds, c.sounds);
        EXPECT_EQ(alerts->tray.size(), c.tray ? 1u : 0u);
        if (c.tray && !alerts->tray.empty()) {
            EXPECT_TRUE(alerts->tray.front() == *c.tray);
        }
        EXPECT_TRUE(lines.contains("--- Channel New Message Raw Data ---"));
        if (c.line) {
            EXPECT_TRUE(lines.contains(c.line));
        }
        // The raw body is printed without its message text.
        for (const QString& line : lines.lines())
            EXPECT_FALSE(line.contains("今晚开黑") || line.contains("在吗")) << line.toStdString();
    }
}
