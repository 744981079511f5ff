#include "api/channel/channel_son_group_api.h"

#include "api/channel/next_channel_son.h"
#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<ChannelGroup> readGroupTree(const Json& body) {
    QList<ChannelGroup> groups;
    if (!body.is_array())
        return groups;
    for (const Json& element : body)
        groups.append(ChannelGroup::fromJson(element));
    return groups;
}

} // namespace

QCoro::Task<> ChannelSonGroupApi::createGroup(QString channelId, QString name) {
    Json body = Json::object();
    body["channelId"] = channelId;
    body["name"] = name;
    return discardBody(m_api.post(QStringLiteral("/channelSonGroup/createGroup"), std::move(body)));
}

QCoro::Task<> ChannelSonGroupApi::createChannelSon(QString channelId, QString groupId, QString name,
                                                   QString type) {
    Json body = Json::object();
    body["channelId"] = channelId;
    body["groupId"] = groupId;
    body["name"] = name;
    body["description"] = nullptr;
    body["type"] = type;
    return discardBody(m_api.post(QStringLiteral("/channelSonGroup/createChannelSon"), std::move(body)));
}

QCoro::Task<std::optional<QString>> ChannelSonGroupApi::deleteGroup(QString channelId,
                                                                    QString channelSonGroupId) {
    Json body = Json::object();
    body["channelId"] = channelId;
    body["channelSonGroupId"] = channelSonGroupId;
    return readBody(m_api.post(QStringLiteral("/channelSonGroup/deleteGroup"), std::move(body)),
                    &readNextChannelSon);
}

QCoro::Task<> ChannelSonGroupApi::saveGroupAssistance(QString channelSonGroupId, QString name) {
    Json body = Json::object();
    body["channelSonGroupId"] = channelSonGroupId;
    body["name"] = name;
    return discardBody(m_api.post(QStringLiteral("/channelSonGroup/saveGroupAssistance"), std::move(body)));
}

QCoro::Task<QList<ChannelGroup>> ChannelSonGroupApi::getGroupTree(QString channelId) {
    return readBody(m_api.get(QStringLiteral("/channelSonGroup/getGroupTree/") + apiPathSegment(channelId)),
                    &readGroupTree);
}

} // namespace orvo
