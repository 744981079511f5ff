#include "api/channel/channel_user_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

ChannelUserResponse readMembers(const Json& body) {
    return ChannelUserResponse::fromJson(requireBodyObject(body, "the member page"));
}

ChannelUserSettingResponse readSettingMembers(const Json& body) {
    return ChannelUserSettingResponse::fromJson(requireBodyObject(body, "the member page"));
}

} // namespace

QCoro::Task<ChannelUserResponse> ChannelUserApi::getChannelUser(QString channelId, qint64 currentPage) {
    Json query = Json::object();
    query["channelId"] = channelId;
    query["currentPage"] = currentPage;
    query["pageSize"] = kMemberPageSize;
    return readBody(m_api.get(QStringLiteral("/channelUser/getChannelUser"), std::move(query)), &readMembers);
}

QCoro::Task<ChannelUserSettingResponse>
ChannelUserApi::getChannelUserBySetting(QString channelId, std::optional<QString> channelRoleId,
                                        qint64 currentPage, std::optional<QString> keyword) {
    Json query = Json::object();
    query["channelId"] = channelId;
    if (channelRoleId)
        query["channelRoleId"] = *channelRoleId;
    if (keyword)
        query["keyword"] = *keyword;
    query["currentPage"] = currentPage;
    query["pageSize"] = kSettingPageSize;
    return readBody(m_api.get(QStringLiteral("/channelUser/getChannelUserBySetting"), std::move(query)),
                    &readSettingMembers);
}

QCoro::Task<> ChannelUserApi::kickChannelUser(QString channelId, QString channelUserId) {
    Json body = Json::object();
    body["channelId"] = channelId;
    body["channelUserId"] = channelUserId;
    return discardBody(m_api.post(QStringLiteral("/channelUser/kickChannelUser"), std::move(body)));
}

} // namespace orvo
