#pragma once

#include "foundation/json.h"
#include "models/chat/chat_message.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

// The author of a conversation message.
struct ChatUser {
    QString id;
    QString nickname;
    std::optional<QString> headPortrait;

    bool operator==(const ChatUser&) const = default;
};

// One message of a conversation. `content` holds, for "text", the JSON of the editor's op list,
// for the invitation kinds the JSON the sender wrote.
struct FriendRecord {
    QString id;
    QString sessionId;
    QString content;
    QString type = QStringLiteral("text");
    QDateTime createTime;
    ChatUser user;

    // Missing or null texts give the empty text ("type" gives "text"); a missing "createTime", or
    // one that does not read as a date-time, gives the current local time. A missing "user" or a
    // value of the wrong kind raises JsonError.
    static FriendRecord fromJson(const Json& j);
    Json toJson() const;
    // The chat view's record of this message: one content item, sent.
    ChatMessage toChatMessage() const;

    bool operator==(const FriendRecord&) const = default;
};

} // namespace orvo
