#pragma once

#include "foundation/json.h"
#include "models/chat/chat_message_content.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <cstring>
#include <memory>
#include <optional>

namespace orvo {

// The one message record every chat view draws, an immutable value: a change (sent, failed) is
// a new record made by copyWith, which the host puts in place of the old one, found by `id`.
// Builders fill `senderId` and `userId` with the same author id, `senderName` and `nickname`
// with the same nickname. A message still being sent has as `id` its local id: the send time in
// milliseconds since the Unix epoch, as decimal text, kept after it is sent.
//
// Copies share one block of fields, so a host's list of thousands copies in no time.
class ChatMessage {
public:
    ChatMessage();
    ChatMessage(QString id, QString senderId, QString senderName, std::optional<QString> headPortrait,
                QString content, QDateTime createTime, QString type, QString userId, QString nickname,
                QList<ChatMessageContent> messages, bool loading, QString errorMsg);

    const QString& id() const { return d->id; }
    const QString& senderId() const { return d->senderId; }
    const QString& senderName() const { return d->senderName; }
    const std::optional<QString>& headPortrait() const { return d->headPortrait; } // the avatar's address
    // As the server holds it; for "text" the op list's JSON text.
    const QString& content() const { return d->content; }
    const QDateTime& createTime() const { return d->createTime; }
    // The calendar day of createTime as stored (no conversion between UTC and local time), worked
    // out once per record: the history groups by it at every update.
    const QDate& createDate() const { return d->createDate; }
    const QString& type() const { return d->type; }         // "text", "channel_invite" or "game_invite"
    const QString& userId() const { return d->userId; }     // consecutive messages of one userId form a group
    const QString& nickname() const { return d->nickname; } // shown at the head of a group
    const QList<ChatMessageContent>& messages() const { return d->messages; } // what the view draws
    bool loading() const { return d->loading; }                               // being sent
    const QString& errorMsg() const { return d->errorMsg; } // "" while all is well, else the failure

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

    bool operator==(const ChatMessage& other) const;
    // The very same record: one is a copy of the other.
    bool isSharedWith(const ChatMessage& other) const { return d == other.d; }

private:
    struct Data {
        QString id;
        QString senderId;
        QString senderName;
        std::optional<QString> headPortrait;
        QString content;
        QDateTime createTime;
        QString type;
        QString userId;
        QString nickname;
        QList<ChatMessageContent> messages;
        bool loading = false;
        QString errorMsg;
        QDate createDate;

        bool operator==(const Data&) const = default;
    };
    explicit ChatMessage(std::shared_ptr<const Data> data) : d(std::move(data)) {}

    std::shared_ptr<const Data> d;
};

// Texts equal, told at once when they share their data (as copies of one text do); the history
// compares thousands of them at every update.
inline bool sameChatText(const QString& a, const QString& b) {
    return a.size() == b.size() &&
           (a.isSharedWith(b) ||
            std::memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size()) * sizeof(QChar)) == 0);
}

} // namespace orvo
