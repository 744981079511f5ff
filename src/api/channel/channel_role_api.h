#pragma once

#include "models/channel/channel_role.h"
#include "models/channel/channel_role_permission.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

namespace orvo {

class ApiService;

// A server's roles. Every failure of the API client reaches the caller, and so does a type error
// for a body that is not a list or a record missing a required field.
class ChannelRoleApi {
public:
    explicit ChannelRoleApi(ApiService& api) : m_api(api) {}

    QCoro::Task<QList<ChannelRole>> getChannelRoles(QString channelId);
    QCoro::Task<QList<RolePermissionDetail>> getRolePermissions(QString channelId);
    // `roles` is the complete set of the server's roles.
    QCoro::Task<> saveRolePermissions(QString channelId, QList<RolePermissionSaveRequest> roles);

private:
    ApiService& m_api;
};

} // namespace orvo
