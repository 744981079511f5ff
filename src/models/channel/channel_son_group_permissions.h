#pragma once

#include "foundation/json.h"
#include "models/channel/channel_permission_simple_item.h"
#include "models/channel/channel_role.h"

#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// What an override does with one permission for one role or member.
namespace authorize_flag {
inline const QString kStop = QStringLiteral("stop");       // withdrawn here
inline const QString kExtends = QStringLiteral("extends"); // the level above decides
inline const QString kSuccess = QStringLiteral("success"); // granted here
} // namespace authorize_flag

// The override records of a sub-channel or a group of sub-channels. Every field is optional in
// reading and every reader accepts null; copyWithDeep answers a fully separate copy, which the
// editors keep as the baseline of their reset.

// One permission inside an override entry.
struct ChannelPermissionItemModel {
    std::optional<QString> id;
    std::optional<QString> permissionsGroupId;
    std::optional<QString> permissionsTitle;
    std::optional<QString> permissionsSubtitle;
    std::optional<QString> permissionsKey;
    std::optional<QString> authorizeFlag; // authorize_flag

    static ChannelPermissionItemModel fromJson(const Json& j);
    Json toJson() const;
    ChannelPermissionItemModel copyWithDeep() const { return *this; }
    bool operator==(const ChannelPermissionItemModel&) const = default;
};

// One catalogue group inside an override entry.
struct ChannelPermissionsGroupModel {
    std::optional<QString> id;
    std::optional<QString> groupName;
    std::optional<QList<ChannelPermissionItemModel>> channelPermissions;

    static ChannelPermissionsGroupModel fromJson(const Json& j);
    Json toJson() const;
    ChannelPermissionsGroupModel copyWithDeep() const;
    bool operator==(const ChannelPermissionsGroupModel&) const = default;
};

// The member of a "user" entry.
struct ChannelUserModel {
    std::optional<QString> channelUserId;
    std::optional<QString> userId;
    std::optional<QString> nickname;
    std::optional<QString> nicknameCode;
    std::optional<QString> headPortrait;

    static ChannelUserModel fromJson(const Json& j);
    Json toJson() const;
    ChannelUserModel copyWithDeep() const { return *this; }
    bool operator==(const ChannelUserModel&) const = default;
};

// The overrides of one role or one member on one sub-channel or group.
struct ChannelSonGroupPermissionsModel {
    std::optional<QString> id;         // "" for an entry added in the editor
    std::optional<QString> roleOrUser; // the role id, or the member's channel-member id
    std::optional<QString> type;       // "role" or "user"
    std::optional<ChannelRole> role;
    std::optional<ChannelUserModel> user;
    std::optional<QList<ChannelPermissionsGroupModel>> permissionsGroup;

    static ChannelSonGroupPermissionsModel fromJson(const Json& j);
    Json toJson() const;
    ChannelSonGroupPermissionsModel copyWithDeep() const;
    bool operator==(const ChannelSonGroupPermissionsModel&) const = default;

    // What a save sends for this entry: {"roleOrUser", "type", "permissionsIds": [{"id",
    // "authorizeFlag"} per item of all groups, in list order]}; the entry's own id, role and
    // user stay out.
    Json toSaveObject() const;

    // The groups of a newly added entry: the whole catalogue, every flag "extends".
    static QList<ChannelPermissionsGroupModel>
    groupsFromCatalogue(const QList<ChannelPermissionsGroupSimpleModel>& catalogue);
};

} // namespace orvo
