#include "api/cloud_server/cloud_server_command_group_api.h"

#include "api/channel/json_list.h"
#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<QList<CloudServerCommandGroup>> CloudServerCommandGroupApi::getCommandTree(QString serverId) {
    return readBody(m_api.get(QStringLiteral("/cloudServerCommandGroup/getCommandTree/") +
                              checkedApiPathSegment(serverId)),
                    [](const Json& body) {
                        return carriesNoData(body)
                                   ? QList<CloudServerCommandGroup>()
                                   : readJsonList<CloudServerCommandGroup>(body, "the command tree");
                    });
}

} // namespace orvo
