#pragma once

#include "foundation/json.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// One sub-channel in a server's tree: a text or voice channel. (The detail record of one
// sub-channel is channel::ChannelSon, models/channel/channel_son.h.)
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

// A channel server, with as much of its tree as the answer carried.
struct Channel {
    QString id;
    std::optional<QString> createUser; // the creator's user id
    std::optional<QString> name;
    std::optional<QString> icon;       // image address
    std::optional<QString> background; // image address
    std::optional<qint64> level;
    std::optional<qint64> helpNum;
    std::optional<bool> isShowLevel;
    std::optional<QString> defaultChannel;        // sub-channel opened first
    std::optional<QString> defaultWelcomeChannel; // sub-channel that greets newcomers
    // None when the answer carried no group list, which is not the same as an empty one.
    std::optional<QList<ChannelGroup>> channelGroups;
    std::optional<bool> isExist;       // the user is a member; false while only previewing
    std::optional<qint64> unreadCount; // total unread messages of the server
    std::optional<bool> isMuted;       // none counts as not muted

    bool muted() const { return isMuted.value_or(false); }
    bool hasGroups() const { return channelGroups && !channelGroups->isEmpty(); }

    // Ids are read as text (a number becomes its decimal text, a missing id the empty text);
    // the other keys may be absent or null, and counts may be fractions (the integer part is
    // kept). A key of another kind fails the read naming the key.
    static Channel fromJson(const Json& j);
    // Every field under its key, nulls included.
    Json toJson() const;
};

} // namespace orvo
