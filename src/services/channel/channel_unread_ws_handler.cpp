#include "services/channel/channel_unread_ws_handler.h"

#include "foundation/diag.h"
#include "providers/channel_unread_provider.h"
#include "services/channel/texts.h"
#include "services/new_message_alerts.h"

#include <QTimer>
#include <algorithm>
#include <limits>

namespace orvo {

namespace {

// Message texts are private: a diagnostic line shows their length only.
QString printable(const Json& body) {
    return dumpJsonText(withTextLengths(body, {"content", "contentParse"}));
}

int asTrayCount(qint64 count) {
    return static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

ChannelUnreadWebSocketHandler::ChannelUnreadWebSocketHandler(ChannelUnreadProvider& provider,
                                                             NewMessageAlerts& alerts)
    : m_provider(provider), m_alerts(alerts) {}

ChannelUnreadWebSocketHandler::~ChannelUnreadWebSocketHandler() {
    if (m_removeListeners)
        m_removeListeners();
}

void ChannelUnreadWebSocketHandler::onChannelUnread(const Json& body) {
    const std::optional<QString> channelId = readOptString(body, "channelId");
    const std::optional<qint64> count = readOptInt(body, "unreadCount");
    if (channelId && count)
        m_provider.updateChannelUnread(*channelId, *count);
}

void ChannelUnreadWebSocketHandler::onChannelSonUnread(const Json& body) {
    const std::optional<QString> channelId = readOptString(body, "channelId");
    const std::optional<QString> channelSonId = readOptString(body, "channelSonId");
    const std::optional<qint64> count = readOptInt(body, "unreadCount");
    if (channelId && channelSonId && count)
        m_provider.updateChannelSonUnread(*channelId, *channelSonId, *count);
}

void ChannelUnreadWebSocketHandler::onNewMessage(const Json& body) {
    diag(QStringLiteral("--- Channel New Message Raw Data ---"));
    diag(printable(body));
    diag(QStringLiteral("----------------------------------"));
    try {
        alert(body);
    } catch (const std::exception& e) {
        diag(QStringLiteral("Tray/Channel: Error processing new message for tray: ") +
             QString::fromUtf8(e.what()));
    }
}

void ChannelUnreadWebSocketHandler::alert(const Json& body) {
    const std::optional<QString> channelId = readOptString(body, "channelId");
    const std::optional<QString> channelSonId = readOptString(body, "channelSonId");
    if (channelId && channelSonId && m_provider.isChannelSonMuted(*channelId, *channelSonId))
        return;
    // Played after this message is handled; nobody waits for it.
    NewMessageAlerts* alerts = &m_alerts;
    QTimer::singleShot(0, &m_provider, [alerts] { alerts->playNewMessageSound(); });

    const std::optional<QString> content = readOptString(body, "contentParse");
    std::optional<QString> icon = readOptString(body, "channelIcon");
    if (icon)
        icon = icon->trimmed();
    const std::optional<QString> name = readOptString(body, "channelName");
    const std::optional<qint64> count = readOptInt(body, "unreadCount");
    if (!channelId || !channelSonId || !content) {
        diag(QStringLiteral("Tray/Channel: Received incomplete message data: ") + printable(body));
        return;
    }
    m_alerts.onChannelMessage(icon.value_or(QString()), *channelId, *content, *channelSonId,
                              name.value_or(channel_texts::kChannelMessage), asTrayCount(count.value_or(1)));
}

} // namespace orvo
