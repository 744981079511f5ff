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
    QString nicknameCode;
    QString headPortrait;
    QString background;
    QString introduction;
    QString state;
    QString inviteCode;
    QString token;
    QDateTime createTime;
    QDateTime updateTime;
    bool isOnline = false;

    static User fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
