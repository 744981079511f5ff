#include "models/channel/channel_role_permission.h"

#include "models/channel/record_lists.h"

namespace orvo {

ChannelRolePermission ChannelRolePermission::fromJson(const Json& j) {
    ChannelRolePermission p;
    p.id = requireString(j, "id");
    p.permissionsGroupId = requireString(j, "permissionsGroupId");
    p.permissionsTitle = requireString(j, "permissionsTitle");
    p.permissionsSubtitle = requireString(j, "permissionsSubtitle");
    p.permissionsKey = requireString(j, "permissionsKey");
    p.isAuthorize = requireBool(j, "isAuthorize");
    return p;
}

Json ChannelRolePermission::toJson() const {
    return Json{{"id", id},
                {"permissionsGroupId", permissionsGroupId},
                {"permissionsTitle", permissionsTitle},
                {"permissionsSubtitle", permissionsSubtitle},
                {"permissionsKey", permissionsKey},
                {"isAuthorize", isAuthorize}};
}

PermissionsRoleGroup PermissionsRoleGroup::fromJson(const Json& j) {
    PermissionsRoleGroup g;
    g.id = requireString(j, "id");
    g.groupName = requireString(j, "groupName");
    g.channelPermissions = requireRecordList<ChannelRolePermission>(j, "channelPermissions");
    return g;
}

Json PermissionsRoleGroup::toJson() const {
    return Json{
        {"id", id}, {"groupName", groupName}, {"channelPermissions", recordListJson(channelPermissions)}};
}

RolePermission RolePermission::fromJson(const Json& j) {
    return RolePermission{requireString(j, "roleId"), requireString(j, "permissionsId")};
}

Json RolePermission::toJson() const {
    return Json{{"roleId", roleId}, {"permissionsId", permissionsId}};
}

RolePermissionDetail RolePermissionDetail::fromJson(const Json& j) {
    RolePermissionDetail d;
    d.id = requireString(j, "id");
    d.roleName = requireString(j, "roleName");
    d.roleColor = requireString(j, "roleColor");
    d.roleColorType = readString(j, "roleColorType", QStringLiteral("single"));
    d.roleMark = requireString(j, "roleMark");
    d.rolePermissions = requireRecordList<RolePermission>(j, "rolePermissions");
    d.permissionsGroup = requireRecordList<PermissionsRoleGroup>(j, "permissionsGroup");
    return d;
}

Json RolePermissionDetail::toJson() const {
    return Json{{"id", id},
                {"roleName", roleName},
                {"roleColor", roleColor},
                {"roleColorType", roleColorType},
                {"roleMark", roleMark},
                {"rolePermissions", recordListJson(rolePermissions)},
                {"permissionsGroup", recordListJson(permissionsGroup)}};
}

Json RolePermissionSaveRequest::toJson() const {
    Json ids = Json::array();
    for (const QString& permissionId : permissionsIds)
        ids.push_back(permissionId);
    return Json{{"id", id},
                {"roleColor", roleColor},
                {"roleColorType", roleColorType},
                {"roleName", roleName},
                {"permissionsIds", std::move(ids)}};
}

} // namespace orvo
