#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>

namespace orvo {

// The signed-in user's profile record.
struct User {
    QString id;
    QString phone;
    QString nickname;
    QString nicknameCode; // the user's tag, shown as "#" followed by it
    QString headPortrait;
    QString background;
    QString introduction;
    QString state;
    QString inviteCode;
    QString token;
    QDateTime createTime; // local time
    QDateTime updateTime;
    bool isOnline = false;

    // Texts absent or null read as empty, `isOnline` as false and times as `readTime`. A value of
    // the wrong kind, or a time text that is not ISO-8601, throws JsonError naming the key.
    static User fromJson(const Json& j, const QDateTime& readTime);
    static User fromJson(const Json& j) { return fromJson(j, QDateTime::currentDateTime()); }
    // All thirteen keys in the order above; times as ISO-8601 texts with their offset.
    Json toJson() const;
};

} // namespace orvo
