#include "api/channel/channel_unread_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<> ChannelUnreadApi::clearChannelUnread(QString channelId) {
    Json body = Json::object();
    body["channelId"] = channelId;
    return discardBody(m_api.post(QStringLiteral("/channelUnread/clearChannelUnread"), std::move(body)));
}

} // namespace orvo
