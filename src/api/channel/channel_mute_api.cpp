#include "api/channel/channel_mute_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

// "channelSonId" is sent only when there is one: its absence mutes the whole server.
Json muteBody(const QString& channelId, const std::optional<QString>& channelSonId) {
    Json body = Json::object();
    body["channelId"] = channelId;
    if (channelSonId)
        body["channelSonId"] = *channelSonId;
    return body;
}

} // namespace

QCoro::Task<> ChannelMuteApi::setMute(QString channelId, std::optional<QString> channelSonId) {
    return discardBody(m_api.post(QStringLiteral("/channelMute/setMute"), muteBody(channelId, channelSonId)));
}

QCoro::Task<> ChannelMuteApi::cancelMute(QString channelId, std::optional<QString> channelSonId) {
    return discardBody(
        m_api.post(QStringLiteral("/channelMute/cancelMute"), muteBody(channelId, channelSonId)));
}

} // namespace orvo
