#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace orvo {

// One conversation of the signed-in user: with a friend ("friend"), with a user who is not a
// friend ("private") or with a group ("group"). The list, the conversation page and the router's
// navigation extra share this one value. `unreadCount` is the server's; cached rows carry 0.
struct FriendSession {
    QString id;
    QString type;
    std::optional<QString> lastMessage;
    std::optional<QDateTime> lastTime;
    std::optional<QString> userId;
    QString title;
    std::optional<QString> picture;
    std::optional<QString> userNum; // member count as text; kept, shown nowhere
    bool online = false;
    qint64 unreadCount = 0;

    bool isGroup() const { return type == QLatin1String("group"); }
    bool isPrivate() const { return type == QLatin1String("private"); }

    // "id", "type" and "title" missing or null give the empty text; a value of the wrong kind
    // under a text key raises JsonError. "lastTime" that does not read as a date-time gives none;
    // "userNum" takes the text form of any value; "unreadCount" reads numbers and decimal text,
    // anything else giving 0.
    static FriendSession fromJson(const Json& j);
    // The ten keys in field order, absent values as null.
    Json toJson() const;

    // The row of the local table `friend_session` (no unread count), and back. A row without
    // "id", "type" or "title" raises JsonError naming the column.
    QVariantMap toRow() const;
    static FriendSession fromRow(const QVariantMap& row);

    bool operator==(const FriendSession&) const = default;
};

} // namespace orvo

Q_DECLARE_METATYPE(orvo::FriendSession)
