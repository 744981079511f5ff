#pragma once

#include <QString>

namespace orvo {

// What a "channel_invite" chat content holds. Every key may be absent; a content that is not the
// JSON text of an object reads as an object without keys.
struct ChannelInviteContent {
    QString channelIcon;
    QString channelName;
    qint64 channelUserNum = 0; // a number, or a text holding a whole number; else 0
    bool isJoin = false;       // the reader is a member already
    QString inviteCode;
    QString expireTime; // ISO-8601; empty: never expires

    static ChannelInviteContent read(const QString& content);
};

// What a "game_invite" chat content holds, of the keys the card shows and joins with; a key of
// another type reads as absent.
struct GameInviteContent {
    QString gameIcon;
    QString gameName;
    QString gameRoomName;
    QString roomNo;
    QString nodeName;
    qint64 maxHeadcount = 0;
    qint64 joinUserTotal = 0;
    QString nickname; // the inviting user
    QString headPortrait;
    QString roomShareCode;

    static GameInviteContent read(const QString& content);
};

} // namespace orvo
