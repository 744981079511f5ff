// One text frame of the push connection through the frame handling to the channel push handler
// and the counts it keeps. Checked besides the sanitizers: the held counts stay above 0 and
// inner maps are never left empty; a new message raises at most one sound and one tray message,
// never for a muted server or sub-channel, and changes no count; the open sub-channel never
// gains a count.
#include "fuzz_support.h"

#include "models/push_dispatcher.h"
#include "models/websocket_message.h"
#include "providers/channel_unread_provider.h"
#include "services/channel/channel_unread_ws_handler.h"
#include "services/new_message_alerts.h"

#include <QCoreApplication>

using namespace orvo;

namespace {

class CountingAlerts final : public NewMessageAlerts {
public:
    int sounds = 0;
    int trays = 0;
    void playNewMessageSound() override { ++sounds; }
    void onFriendMessage(const QString&, const QString&, const QString&, const QString&, int) override {}
    void onChannelMessage(const QString&, const QString&, const QString&, const QString&, const QString& name,
                          int unreadCount) override {
        ++trays;
        fuzz::expect(!name.isEmpty() && unreadCount >= 0,
                     "a tray message without a name or with a negative count");
    }
};

void checkHeld(const ChannelUnreadProvider& p) {
    for (auto it = p.channelUnread().cbegin(); it != p.channelUnread().cend(); ++it)
        fuzz::expect(it.value() > 0, "a total of 0 or less is held", it.key());
    for (auto it = p.channelSonUnread().cbegin(); it != p.channelSonUnread().cend(); ++it) {
        fuzz::expect(!it->isEmpty(), "an empty sub-channel map is held", it.key());
        for (auto son = it->cbegin(); son != it->cend(); ++son)
            fuzz::expect(son.value() > 0, "a sub-channel count of 0 or less is held", son.key());
    }
    for (auto it = p.muteStatus().cbegin(); it != p.muteStatus().cend(); ++it) {
        fuzz::expect(!it->isEmpty(), "an empty mute map is held", it.key());
        for (auto m = it->cbegin(); m != it->cend(); ++m)
            fuzz::expect(m.value(), "a false mute state is held", m.key());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureGuiApplication();
    const QString frame = QString::fromUtf8(fuzz::bytes(data, size));

    ChannelUnreadProvider unread;
    // Seeds the frames can meet: a muted server, a muted and an open sub-channel, held counts.
    unread.updateChannelMuteStatus(QStringLiteral("quiet"), true);
    unread.updateChannelSonMuteStatus(QStringLiteral("c1"), QStringLiteral("hushed"), true);
    unread.setCurrentChannel(QStringLiteral("c1"), QStringLiteral("s1"));
    unread.updateChannelUnread(QStringLiteral("c1"), 4);
    unread.updateChannelSonUnread(QStringLiteral("c2"), QStringLiteral("s2"), 3);
    const auto totalsBefore = unread.channelUnread();
    const auto sonsBefore = unread.channelSonUnread();

    CountingAlerts alerts;
    PushDispatcher dispatcher;
    {
        ChannelUnreadWebSocketHandler handler(unread, alerts);
        handler.setup(dispatcher);
        dispatcher.handleTextFrame(frame);
        QCoreApplication::processEvents(); // the sound asked for meanwhile
    }
    fuzz::expect(dispatcher.listenerCount(ChannelUnreadWebSocketHandler::kChannelNewMessage) == 0,
                 "the handler left a listener behind");

    checkHeld(unread);
    fuzz::expect(unread.getChannelSonUnread(QStringLiteral("c1"), QStringLiteral("s1")) == 0,
                 "the open sub-channel gained a count");
    fuzz::expect(alerts.sounds <= 1 && alerts.trays <= 1, "one message alerted more than once");
    fuzz::expect(alerts.trays <= alerts.sounds, "a tray message without the sound");

    std::optional<WebSocketMessage> message;
    try {
        message = WebSocketMessage::parse(frame);
    } catch (const JsonError&) {
    }
    if (message && message->type == ChannelUnreadWebSocketHandler::kChannelNewMessage) {
        fuzz::expect(unread.channelUnread() == totalsBefore && unread.channelSonUnread() == sonsBefore,
                     "a new message changed a count");
        const Json& body = message->body;
        const auto id = [&](const char* key) {
            const auto it = body.find(key);
            return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                                       : QString();
        };
        const bool muted =
            id("channelId") == QLatin1String("quiet") ||
            (id("channelId") == QLatin1String("c1") && id("channelSonId") == QLatin1String("hushed"));
        if (muted && body.contains("channelSonId") && body["channelSonId"].is_string())
            fuzz::expect(alerts.sounds == 0 && alerts.trays == 0, "a muted message alerted");
    } else {
        fuzz::expect(alerts.sounds == 0 && alerts.trays == 0, "a count message alerted");
    }
    return 0;
}
