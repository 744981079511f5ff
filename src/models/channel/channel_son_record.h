#pragma once

#include "foundation/json.h"
#include "models/chat/chat_message.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

namespace channel {

// The author inside a channel message; not the conversation records' orvo::ChatUser, whose
// reader is lenient.
struct ChatUser {
    QString id;
    QString nickname;
    std::optional<QString> headPortrait;

    // "id" and "nickname" required.
    static ChatUser fromJson(const Json& j);
    Json toJson() const;
};

} // namespace channel

// One stored message of a text sub-channel. Every key but "userHeadPortrait" and "user" is
// required; one record missing one fails the whole page it came in.
struct ChannelSonRecord {
    QString id;
    QString channelSonId;
    QString type; // "text", "game_invite" or "channel_invite"
    QString content;
    QString userId;
    QString userNickname;
    std::optional<QString> userHeadPortrait;
    QDateTime createTime;
    std::optional<channel::ChatUser> user; // when the answer holds a non-null "user"

    static ChannelSonRecord fromJson(const Json& j);
    Json toJson() const;

    // The chat view's record; the author record's avatar comes before the message's own.
    ChatMessage toChatMessage() const;
};

} // namespace orvo
