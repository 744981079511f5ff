#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

namespace orvo {

// One tray message: a conversation ("friend") or a sub-channel ("channel") with unread messages,
// as the window host holds and previews it. The host keys its list by `id`.
struct TrayMessageData {
    static constexpr const char* kFriend = "friend";
    static constexpr const char* kChannel = "channel";

    QString id;   // conversation id (friend) or sub-channel id (channel)
    QString type; // kFriend or kChannel
    QString name; // sender's nickname or channel name
    QString content;
    QString avatarUrl; // may be empty
    int unreadCount = 0;
    bool isMuted = false;
    std::optional<QString> channelId;
    std::optional<QString> subChannelId;

    // The channel map: all nine keys always present, the channel ids "" when absent.
    QVariantMap toMap() const;
    // The host's reading of such a map; missing keys give empty values.
    static TrayMessageData fromMap(const QVariantMap& map);

    bool operator==(const TrayMessageData&) const = default;
};

} // namespace orvo
