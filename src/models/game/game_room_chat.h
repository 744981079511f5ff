#pragma once

#include "foundation/json.h"
#include "models/chat/chat_message.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

// One entry of a game room's chat. `type` "text" holds the JSON of a rich-text delta operation
// list in `content`; `action` and `userType` are carried for the backend, never used here.
struct GameRoomChat {
    QString id;
    QString gameRoomId;
    QString type;
    QString content;
    std::optional<QString> userId;
    QDateTime createTime;
    QString nickname;
    std::optional<QString> headPortrait;
    std::optional<QString> action;
    std::optional<QString> userType;

    // Fails naming the key when a required value is missing or any value is of another kind.
    static GameRoomChat fromJson(const Json& j);
    // The same ten keys, an absent value as null.
    Json toJson() const;
    // The entry as the chat view draws it: one content item, sent; no sender id gives "".
    ChatMessage toChatMessage() const;
};

} // namespace orvo
