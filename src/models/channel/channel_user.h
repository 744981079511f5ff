#pragma once

#include "foundation/json.h"

#include <QList>
#include <QString>
#include <optional>

namespace orvo {

class SharedTexts;

namespace channel {

// A role as a member-list entry names it: not the full orvo::ChannelRole, which also carries the
// colour.
struct ChannelRole {
    QString id;
    std::optional<QString> roleName;
    std::optional<QString> roleMark;

    static ChannelRole fromJson(const Json& j);
    Json toJson() const;
};

// One role held by a member in the member list; not the settings list's orvo::ChannelUserRole.
struct ChannelUserRole {
    QString id;
    std::optional<QString> channelUserId;
    std::optional<QString> roleId; // the role assigned
    ChannelRole channelRole;

    static ChannelUserRole fromJson(const Json& j);
    Json toJson() const;
};

} // namespace channel

// The user of a member-list entry.
struct ChannelUserInfo {
    QString id;
    std::optional<QString> nickname;
    std::optional<QString> nicknameCode;
    QString headPortrait; // avatar address, required in this list

    static ChannelUserInfo fromJson(const Json& j);
    Json toJson() const;
};

// One member of a server in the member panel.
struct ChannelUser {
    QString id; // membership id
    std::optional<QString> channelId;
    std::optional<QString> userId;
    bool isCreate = false; // the member owns the server
    ChannelUserInfo user;
    QList<channel::ChannelUserRole> channelUserRoles;
    bool online = false;
    std::optional<QString> channelUserProcess; // what the member plays now, a display text

    static ChannelUser fromJson(const Json& j);
    Json toJson() const;
    // Holds the texts that members repeat (the server, the roles, what they play) once in
    // `texts`, and the ids that repeat within the record (the user's, the membership's) once.
    void shareTexts(SharedTexts& texts);
};

// One page of the member panel. Any record missing a required key fails the whole page.
struct ChannelUserResponse {
    QList<ChannelUser> list;
    bool isNested = false; // more pages follow
    qint64 totalCount = 0;
    qint64 totalPages = 0;

    static ChannelUserResponse fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
