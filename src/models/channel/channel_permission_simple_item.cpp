#include "models/channel/channel_permission_simple_item.h"

#include "models/channel/record_lists.h"

namespace orvo {

ChannelPermissionSimpleItemModel ChannelPermissionSimpleItemModel::fromJson(const Json& j) {
    requireRecordObject(j, "channelPermissions");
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
    requireRecordObject(j, "permission group");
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
