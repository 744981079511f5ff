#include "api/channel/channel_permissions_group_api.h"

#include "api/channel/json_list.h"
#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<ChannelPermissionsGroupSimpleModel> readCatalogue(const Json& body) {
    return readJsonList<ChannelPermissionsGroupSimpleModel>(body, "the permission catalogue");
}

} // namespace

QCoro::Task<QList<ChannelPermissionsGroupSimpleModel>> ChannelPermissionsGroupApi::getPermissionsByGroup() {
    return readBody(m_api.get(QStringLiteral("/channelPermissionsGroup/getPermissionsByGroup")),
                    &readCatalogue);
}

} // namespace orvo
