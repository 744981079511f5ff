#include "models/channel/channel_permission_simple_item.h"

namespace orvo {

namespace {

const Json& requireRecord(const Json& j, const char* what) {
    if (!j.is_object())
        throw JsonError(what, std::string("should be an object but is ") + j.type_name());
    return j;
}

} // namespace

ChannelPermissionSimpleItemModel ChannelPermissionSimpleItemModel::fromJson(const Json& j) {
    requireRecord(j, "channelPermissions");
    return ChannelPermissionSimpleItemModel{
        readOptString(j, "id"), readOptString(j, "permissionsGroupId"), readOptString(j, "permissionsTitle"),
        readOptString(j, "permissionsSubtitle"), readOptString(j, "permissionsKey")};
}

Json ChannelPermissionSimpleItemModel::toJson() const {
    return Json{{"id", jsonOrNull(id)},
                {"permissionsGroupId", jsonOrNull(permissionsGroupId)},
                {"permissionsTitle", jsonOrNull(permissionsTitle)},
                {"permissionsSubtitle", jsonOrNull(permissionsSubtitle)},
                {"permissionsKey", jsonOrNull(permissionsKey)}};
}

ChannelPermissionsGroupSimpleModel ChannelPermissionsGroupSimpleModel::fromJson(const Json& j) {
    requireRecord(j, "permission group");
    ChannelPermissionsGroupSimpleModel g;
    g.id = readOptString(j, "id");
    g.groupName = readOptString(j, "groupName");
    if (hasValue(j, "channelPermissions")) {
        QList<ChannelPermissionSimpleItemModel> items;
        for (const Json& item : requireArray(j, "channelPermissions"))
            items.append(ChannelPermissionSimpleItemModel::fromJson(item));
        g.channelPermissions = std::move(items);
    }
    return g;
}

Json ChannelPermissionsGroupSimpleModel::toJson() const {
    Json items = nullptr;
    if (channelPermissions) {
        items = Json::array();
        for (const ChannelPermissionSimpleItemModel& item : *channelPermissions)
            items.push_back(item.toJson());
    }
    return Json{{"id", jsonOrNull(id)}, {"groupName", jsonOrNull(groupName)}, {"channelPermissions", items}};
}

} // namespace orvo
