#pragma once

#include "foundation/json.h"
#include "models/chat/chat_message_content.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// The one message record every chat view draws, an immutable value: a change (sent, failed) is
// a new record made by copyWith, which the host puts in place of the old one, found by `id`.
// Builders fill `senderId` and `userId` with the same author id, `senderName` and `nickname`
// with the same nickname. A message still being sent has as `id` its local id: the send time in
// milliseconds since the Unix epoch, as decimal text, kept after it is sent.
struct ChatMessage {
    QString id;
    QString senderId;
    QString senderName;
    std::optional<QString> headPortrait; // the author's avatar address
    QString content;                     // as the server holds it; for "text" the op list's JSON text
    QDateTime createTime;
    QString type;                       // "text", "channel_invite" or "game_invite"
    QString userId;                     // consecutive messages of one userId form a group
    QString nickname;                   // shown at the head of a group
    QList<ChatMessageContent> messages; // what the view draws, in order
    bool loading = false;               // being sent
    QString errorMsg;                   // "" while all is well, else the failure shown under it

    // The values copyWith changes; the others are always the source's.
    struct Changes {
        std::optional<QString> content;
        std::optional<QString> errorMsg;
        std::optional<bool> loading;
    };
    // This record with `changes` applied; the copy shares `messages` and every other field.
    ChatMessage copyWith(const Changes& changes) const;

    // The twelve keys in field order; an absent headPortrait is written as null.
    Json toJson() const;

    bool operator==(const ChatMessage&) const = default;
};

} // namespace orvo
