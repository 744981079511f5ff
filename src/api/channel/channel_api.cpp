#include "api/channel/channel_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<Channel> readChannels(const Json& body) {
    if (!body.is_array())
        throw JsonError("body", std::string("the channel list should be a list but is ") + body.type_name());
    QList<Channel> channels;
    channels.reserve(qsizetype(body.size()));
    for (const Json& element : body)
        channels.append(Channel::fromJson(element));
    return channels;
}

} // namespace

QCoro::Task<QList<Channel>> ChannelApi::getChannelList() {
    return readBody(m_api.get(QStringLiteral("/channel/getChannelList")), &readChannels);
}

} // namespace orvo
