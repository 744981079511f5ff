#pragma once

#include "foundation/json.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvo {

// One permission of the catalogue as one role sees it; `permissionsKey` is a power key.
struct ChannelRolePermission {
    QString id;
    QString permissionsGroupId;
    QString permissionsTitle;
    QString permissionsSubtitle;
    QString permissionsKey;
    bool isAuthorize = false; // the role holds it

    static ChannelRolePermission fromJson(const Json& j);
    Json toJson() const;
    bool operator==(const ChannelRolePermission&) const = default;
};

// One group of the catalogue with one role's grants.
struct PermissionsRoleGroup {
    QString id;
    QString groupName;
    QList<ChannelRolePermission> channelPermissions;

    static PermissionsRoleGroup fromJson(const Json& j);
    Json toJson() const;
    bool operator==(const PermissionsRoleGroup&) const = default;
};

// A role-to-permission link.
struct RolePermission {
    QString roleId;
    QString permissionsId;

    static RolePermission fromJson(const Json& j);
    Json toJson() const;
    bool operator==(const RolePermission&) const = default;
};

// One role with its permissions, as the role editor edits it; every field but the colour type
// ("single" when missing or null) is required.
struct RolePermissionDetail {
    QString id;
    QString roleName;
    QString roleColor;
    QString roleColorType = QStringLiteral("single");
    QString roleMark;
    QList<RolePermission> rolePermissions;
    QList<PermissionsRoleGroup> permissionsGroup; // the whole catalogue, grouped

    static RolePermissionDetail fromJson(const Json& j);
    Json toJson() const;
    bool operator==(const RolePermissionDetail&) const = default;
};

// One role of a save, which always carries the channel's complete set of roles. A role made in
// the editor and not saved yet has an id beginning with "new_role_".
struct RolePermissionSaveRequest {
    QString id;
    QString roleColor;
    QString roleColorType;
    QString roleName;
    QStringList permissionsIds; // the granted catalogue ids, in group and list order

    Json toJson() const;
};

} // namespace orvo
