#include "api/channel/channel_user_role_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<> ChannelUserRoleApi::updateUserRoles(QString channelId, QStringList roleIds, QString userId) {
    Json ids = Json::array();
    for (const QString& roleId : roleIds)
        ids.push_back(roleId);
    Json body = Json::object();
    body["channelId"] = channelId;
    body["userId"] = userId;
    body["roleIds"] = std::move(ids);
    return discardBody(m_api.post(QStringLiteral("/channelUserRole/updateUserRoles"), std::move(body)));
}

} // namespace orvo
