#pragma once

#include "foundation/json.h"
#include "models/channel/channel_role.h"

#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// One role held by a member in the member settings list; the role is the full record.
struct ChannelUserRole {
    QString id;
    QString channelUserId;
    QString roleId;
    ChannelRole channelRole;

    static ChannelUserRole fromJson(const Json& j);
    Json toJson() const;
};

// The user of a member settings row; the avatar may be absent here.
struct UserInfo {
    QString id;
    std::optional<QString> nickname;
    std::optional<QString> nicknameCode;
    std::optional<QString> headPortrait;
    bool online = false;

    static UserInfo fromJson(const Json& j);
    Json toJson() const;
};

// One member row of the member settings page.
struct ChannelUserSetting {
    QString id; // membership id, what a kick takes
    QString channelId;
    QString userId;
    std::optional<QString> activeTime; // date-time texts, kept as sent
    QString createTime;
    UserInfo user;
    QList<ChannelUserRole> channelUserRoles;

    static ChannelUserSetting fromJson(const Json& j);
    Json toJson() const;
};

// One page of the member settings list.
struct ChannelUserSettingResponse {
    bool isNested = false;
    qint64 totalCount = 0;
    qint64 totalPages = 0;
    QList<ChannelUserSetting> list;

    static ChannelUserSettingResponse fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
