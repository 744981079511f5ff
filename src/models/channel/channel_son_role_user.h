#pragma once

#include "foundation/json.h"
#include "models/channel/channel_role.h"

#include <QList>
#include <QString>

namespace orvo {

// A member the override editors can add; `id` is the channel-member id.
struct ChannelSonRoleUser {
    QString id;
    QString userId;
    QString nickname;
    QString nicknameCode;
    QString headPortrait;

    static ChannelSonRoleUser fromJson(const Json& j);
    Json toJson() const;
};

// One page of members that can be added, with the server's roles. Default-built it is the empty
// result: no members, no roles, no further page, totals 0.
struct ChannelSonRoleUserResult {
    QList<ChannelSonRoleUser> list;
    bool isNested = false; // more pages follow
    qint64 totalCount = 0;
    qint64 totalPages = 0;
    QList<ChannelRole> roleList;

    // Every key required; the totals are read from any number, truncated.
    static ChannelSonRoleUserResult fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
