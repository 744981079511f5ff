#include "api/channel/channel_unread_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<> ChannelUnreadApi::clearChannelUnread(QString channelId) {
    Json body = Json::object();
    body["channelId"] = channelId;
    return discardBody(m_api.post(QStringLiteral("/channelUnread/clearChannelUnread"), std::move(body)));
}

QCoro::Task<> ChannelUnreadApi::clearChannelSonUnread(QString channelId, QString channelSonId) {
    Json body = Json::object();
    body["channelId"] = channelId;
    body["channelSonId"] = channelSonId;
    return discardBody(m_api.post(QStringLiteral("/channelUnread/clearChannelSonUnread"), std::move(body)));
}

} // namespace orvo
