#include "models/channel/channel_son_group_permissions.h"

#include "models/channel/record_lists.h"

namespace orvo {

namespace {

// A list under `key` read with T::fromJson; none when it is missing or null.
template <class T> std::optional<QList<T>> readOptList(const Json& j, const char* key) {
    if (!hasValue(j, key))
        return std::nullopt;
    QList<T> items;
    for (const Json& element : requireArray(j, key))
        items.append(T::fromJson(element));
    return items;
}

template <class T> Json optListJson(const std::optional<QList<T>>& items) {
    if (!items)
        return nullptr;
    Json array = Json::array();
    for (const T& item : *items)
        array.push_back(item.toJson());
    return array;
}

template <class T> std::optional<QList<T>> deepCopies(const std::optional<QList<T>>& items) {
    if (!items)
        return std::nullopt;
    QList<T> copies;
    copies.reserve(items->size());
    for (const T& item : *items)
        copies.append(item.copyWithDeep());
    return copies;
}

} // namespace

ChannelPermissionItemModel ChannelPermissionItemModel::fromJson(const Json& j) {
    requireRecordObject(j, "channelPermissions");
    return ChannelPermissionItemModel{readOptString(j, "id"),
                                      readOptString(j, "permissionsGroupId"),
                                      readOptString(j, "permissionsTitle"),
                                      readOptString(j, "permissionsSubtitle"),
                                      readOptString(j, "permissionsKey"),
                                      readOptString(j, "authorizeFlag")};
}

Json ChannelPermissionItemModel::toJson() const {
    return Json{{"id", jsonOrNull(id)},
                {"permissionsGroupId", jsonOrNull(permissionsGroupId)},
                {"permissionsTitle", jsonOrNull(permissionsTitle)},
                {"permissionsSubtitle", jsonOrNull(permissionsSubtitle)},
                {"permissionsKey", jsonOrNull(permissionsKey)},
                {"authorizeFlag", jsonOrNull(authorizeFlag)}};
}

ChannelPermissionsGroupModel ChannelPermissionsGroupModel::fromJson(const Json& j) {
    requireRecordObject(j, "permissionsGroup");
    return ChannelPermissionsGroupModel{readOptString(j, "id"), readOptString(j, "groupName"),
                                        readOptList<ChannelPermissionItemModel>(j, "channelPermissions")};
}

Json ChannelPermissionsGroupModel::toJson() const {
    return Json{{"id", jsonOrNull(id)},
                {"groupName", jsonOrNull(groupName)},
                {"channelPermissions", optListJson(channelPermissions)}};
}

ChannelPermissionsGroupModel ChannelPermissionsGroupModel::copyWithDeep() const {
    return ChannelPermissionsGroupModel{id, groupName, deepCopies(channelPermissions)};
}

ChannelUserModel ChannelUserModel::fromJson(const Json& j) {
    requireRecordObject(j, "user");
    return ChannelUserModel{readOptString(j, "channelUserId"), readOptString(j, "userId"),
                            readOptString(j, "nickname"), readOptString(j, "nicknameCode"),
                            readOptString(j, "headPortrait")};
}

Json ChannelUserModel::toJson() const {
    return Json{{"channelUserId", jsonOrNull(channelUserId)},
                {"userId", jsonOrNull(userId)},
                {"nickname", jsonOrNull(nickname)},
                {"nicknameCode", jsonOrNull(nicknameCode)},
                {"headPortrait", jsonOrNull(headPortrait)}};
}

ChannelSonGroupPermissionsModel ChannelSonGroupPermissionsModel::fromJson(const Json& j) {
    requireRecordObject(j, "permission entry");
    ChannelSonGroupPermissionsModel m;
    m.id = readOptString(j, "id");
    m.roleOrUser = readOptString(j, "roleOrUser");
    m.type = readOptString(j, "type");
    if (hasValue(j, "role"))
        m.role = ChannelRole::fromJson(requireObject(j, "role"));
    if (hasValue(j, "user"))
        m.user = ChannelUserModel::fromJson(requireObject(j, "user"));
    m.permissionsGroup = readOptList<ChannelPermissionsGroupModel>(j, "permissionsGroup");
    return m;
}

Json ChannelSonGroupPermissionsModel::toJson() const {
    return Json{{"id", jsonOrNull(id)},
                {"roleOrUser", jsonOrNull(roleOrUser)},
                {"type", jsonOrNull(type)},
                {"role", role ? role->toJson() : Json(nullptr)},
                {"user", user ? user->toJson() : Json(nullptr)},
                {"permissionsGroup", optListJson(permissionsGroup)}};
}

ChannelSonGroupPermissionsModel ChannelSonGroupPermissionsModel::copyWithDeep() const {
    ChannelSonGroupPermissionsModel copy;
    copy.id = id;
    copy.roleOrUser = roleOrUser;
    copy.type = type;
    if (role)
        copy.role = role->copyWithDeep();
    if (user)
        copy.user = user->copyWithDeep();
    copy.permissionsGroup = deepCopies(permissionsGroup);
    return copy;
}

Json ChannelSonGroupPermissionsModel::toSaveObject() const {
    Json ids = Json::array();
    for (const ChannelPermissionsGroupModel& group :
         permissionsGroup.value_or(QList<ChannelPermissionsGroupModel>{}))
        for (const ChannelPermissionItemModel& item :
             group.channelPermissions.value_or(QList<ChannelPermissionItemModel>{}))
            ids.push_back(
                Json{{"id", jsonOrNull(item.id)}, {"authorizeFlag", jsonOrNull(item.authorizeFlag)}});
    return Json{{"roleOrUser", jsonOrNull(roleOrUser)},
                {"type", jsonOrNull(type)},
                {"permissionsIds", std::move(ids)}};
}

QList<ChannelPermissionsGroupModel> ChannelSonGroupPermissionsModel::groupsFromCatalogue(
    const QList<ChannelPermissionsGroupSimpleModel>& catalogue) {
    QList<ChannelPermissionsGroupModel> groups;
    groups.reserve(catalogue.size());
    for (const ChannelPermissionsGroupSimpleModel& source : catalogue) {
        QList<ChannelPermissionItemModel> items;
        for (const ChannelPermissionSimpleItemModel& item :
             source.channelPermissions.value_or(QList<ChannelPermissionSimpleItemModel>{}))
            items.append(ChannelPermissionItemModel{item.id, item.permissionsGroupId, item.permissionsTitle,
                                                    item.permissionsSubtitle, item.permissionsKey,
                                                    authorize_flag::kExtends});
        groups.append(ChannelPermissionsGroupModel{source.id, source.groupName, std::move(items)});
    }
    return groups;
}

} // namespace orvo
