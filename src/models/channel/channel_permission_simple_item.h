#pragma once

#include "foundation/json.h"

#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// One permission of the catalogue; `permissionsKey` is a power key. Every field is optional.
struct ChannelPermissionSimpleItemModel {
    std::optional<QString> id;
    std::optional<QString> permissionsGroupId;
    std::optional<QString> permissionsTitle;
    std::optional<QString> permissionsSubtitle;
    std::optional<QString> permissionsKey;

    static ChannelPermissionSimpleItemModel fromJson(const Json& j);
    Json toJson() const;
};

// One group of the permission catalogue.
struct ChannelPermissionsGroupSimpleModel {
    std::optional<QString> id;
    std::optional<QString> groupName;
    std::optional<QList<ChannelPermissionSimpleItemModel>> channelPermissions;

    static ChannelPermissionsGroupSimpleModel fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
