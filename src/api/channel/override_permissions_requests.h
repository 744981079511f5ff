#pragma once

#include "models/channel/channel_son_group_permissions.h"
#include "models/channel/channel_son_role_user.h"
#include "models/pagination_params.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

namespace orvo {

class ApiService;

// The requests the sub-channel and the group override clients share; they differ only in the
// path family ("/channelSonPermissions" or "/channelSonGroupPermissions") and in the query key
// of the target id.
struct OverridePermissionsRequests {
    ApiService& api;
    QString family;
    QString targetKey;

    QCoro::Task<QList<ChannelSonGroupPermissionsModel>> getSonPermissions(const QString& targetId) const;
    // `entries` are the save objects of the complete list, sent unchanged.
    QCoro::Task<> saveSonPermissions(const QString& targetId, Json entries) const;
    // "keyword" is sent only when it is given and not empty; an answer without a body or false
    // gives the empty result.
    QCoro::Task<ChannelSonRoleUserResult> getRolesUsers(const QString& targetId,
                                                        const std::optional<QString>& keyword,
                                                        const PaginationParams& pagination) const;
};

} // namespace orvo
