#include "api/channel/channel_son_api.h"

#include "api/channel/next_channel_son.h"
#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<ChannelSonListItem> readSonList(const Json& body) {
    QList<ChannelSonListItem> items;
    if (carriesNoData(body))
        return items;
    if (!body.is_array())
        throw JsonError("body",
                        std::string("the sub-channel list should be a list but is ") + body.type_name());
    for (const Json& element : body)
        items.append(ChannelSonListItem::fromJson(element));
    return items;
}

} // namespace

QCoro::Task<channel::ChannelSon> ChannelSonApi::getChannelSon(QString channelId, QString channelSonId) {
    return readBody(m_api.get(QStringLiteral("/channelSon/getChannelSon/") + apiPathSegment(channelId) +
                              u'/' + apiPathSegment(channelSonId)),
                    &channel::ChannelSon::fromJson);
}

QCoro::Task<QList<ChannelSonListItem>> ChannelSonApi::getChannelSonList(QString channelId) {
    // Only text sub-channels are asked for.
    return readBody(m_api.get(QStringLiteral("/channelSon/getChannelSonList/") + apiPathSegment(channelId) +
                              QStringLiteral("/text")),
                    &readSonList);
}

QCoro::Task<ChannelSonAssistance> ChannelSonApi::getSonAssistance(QString channelSonId) {
    return readBody(m_api.get(QStringLiteral("/channelSon/getSonAssistance/") + apiPathSegment(channelSonId)),
                    &ChannelSonAssistance::fromJson);
}

QCoro::Task<> ChannelSonApi::saveSonAssistance(QString channelSonId, std::optional<QString> description,
                                               QString name) {
    Json body = Json::object();
    body["channelSonId"] = channelSonId;
    body["name"] = name;
    body["description"] = jsonOrNull(description);
    return discardBody(m_api.post(QStringLiteral("/channelSon/saveSonAssistance"), std::move(body)));
}

QCoro::Task<std::optional<QString>> ChannelSonApi::deleteChannelSon(QString channelId, QString channelSonId) {
    Json body = Json::object();
    body["channelId"] = channelId;
    body["channelSonId"] = channelSonId;
    return readBody(m_api.post(QStringLiteral("/channelSon/deleteChannelSon"), std::move(body)),
                    &readNextChannelSon);
}

} // namespace orvo
