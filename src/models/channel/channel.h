#pragma once

#include "foundation/json.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// One sub-channel in a server's tree: a text or voice channel.
struct ChannelSon {
    QString id;
    QString groupId;
    QString name;
    QString type; // "text" or "voice"
    std::optional<QStringList> rtcUsers;
    std::optional<QString> lastMessage;
    std::optional<qint64> unreadCount;
    std::optional<bool> isMuted;

    // "name" and "type" are required; ids are read as text (numbers become their decimal text).
    static ChannelSon fromJson(const Json& j);
    Json toJson() const;
};

// One group of sub-channels.
struct ChannelGroup {
    QString id;
    QString channelId;
    QString name;
    QList<ChannelSon> channelSons;

    // "name" and "channelSons" are required.
    static ChannelGroup fromJson(const Json& j);
    Json toJson() const;
};

// A joined channel server, with as much of its tree as the answer carried.
struct Channel {
    QString id;
    std::optional<QString> name;
    std::optional<QString> icon;           // image address
    std::optional<QString> defaultChannel; // sub-channel opened first
    // None when the answer carried no group list, which is not the same as an empty one.
    std::optional<QList<ChannelGroup>> channelGroups;
    std::optional<qint64> unreadCount; // total unread messages of the server
    std::optional<bool> isMuted;       // none counts as not muted

    bool muted() const { return isMuted.value_or(false); }

    // Ids are read as text (a number becomes its decimal text, a missing id the empty text);
    // the other keys may be absent or null.
    static Channel fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
