#include "api/channel/channel_hot_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<ChannelHotChannel> readHotChannels(const Json& body) {
    QList<ChannelHotChannel> channels;
    if (!body.is_array())
        return channels;
    for (const Json& element : body)
        channels.append(ChannelHotChannel::fromJson(element));
    return channels;
}

} // namespace

QCoro::Task<QList<ChannelHotChannel>> ChannelHotApi::getHotChannels(std::optional<QString> keyword) {
    Json query = nullptr;
    if (keyword) {
        query = Json::object();
        query["keyword"] = *keyword;
    }
    return readBody(m_api.get(QStringLiteral("/channelHot/getChannelHostList"), std::move(query)),
                    &readHotChannels);
}

} // namespace orvo
