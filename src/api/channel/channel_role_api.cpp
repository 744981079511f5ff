#include "api/channel/channel_role_api.h"

#include "api/channel/json_list.h"
#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<ChannelRole> readRoles(const Json& body) {
    return readJsonList<ChannelRole>(body, "the role list");
}

QList<RolePermissionDetail> readRolePermissions(const Json& body) {
    return readJsonList<RolePermissionDetail>(body, "the role permission list");
}

} // namespace

QCoro::Task<QList<ChannelRole>> ChannelRoleApi::getChannelRoles(QString channelId) {
    return readBody(m_api.get(QStringLiteral("/channelRole/getChannelRoles/") + apiPathSegment(channelId)),
                    &readRoles);
}

QCoro::Task<QList<RolePermissionDetail>> ChannelRoleApi::getRolePermissions(QString channelId) {
    return readBody(m_api.get(QStringLiteral("/channelRole/getRolePermissions/") + apiPathSegment(channelId)),
                    &readRolePermissions);
}

QCoro::Task<> ChannelRoleApi::saveRolePermissions(QString channelId, QList<RolePermissionSaveRequest> roles) {
    Json body = Json::array();
    for (const RolePermissionSaveRequest& role : roles)
        body.push_back(role.toJson());
    return discardBody(m_api.post(
        QStringLiteral("/channelRole/saveRolePermissions/") + apiPathSegment(channelId), std::move(body)));
}

} // namespace orvo
