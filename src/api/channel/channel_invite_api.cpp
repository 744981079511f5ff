#include "api/channel/channel_invite_api.h"

#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

namespace {

Json inviteListQuery(const QString& channelId, qint64 page, const QString& keyword, const QString& status) {
    Json query{{"channelId", channelId}, {"status", status}};
    if (!keyword.isEmpty())
        query["keyword"] = keyword;
    query["currentPage"] = page;
    query["pageSize"] = ChannelInviteApi::kInviteListPageSize;
    return query;
}

} // namespace

QCoro::Task<JoinChannelResult> ChannelInviteApi::joinChannel(QString code) {
    return readBody(m_api.post(QStringLiteral("/channelInvite/joinChannel/") + apiPathSegment(code)),
                    &JoinChannelResult::fromJson);
}

QCoro::Task<ChannelInviteInfo> ChannelInviteApi::getInviteInfo(QString code) {
    return readBody(m_api.get(QStringLiteral("/channelInvite/getInviteInfo/") + apiPathSegment(code)),
                    [](const Json& body) {
                        return ChannelInviteInfo::fromJson(requireBodyObject(body, "the invitation"));
                    });
}

QCoro::Task<Json> ChannelInviteApi::getInviteCode(QString channelId, QString channelSonId) {
    return readBody(m_api.get(QStringLiteral("/channelInvite/getInviteCode/") + apiPathSegment(channelId) +
                              QLatin1Char('/') + apiPathSegment(channelSonId)),
                    [](const Json& body) { return requireBodyObject(body, "the invitation code"); });
}

QCoro::Task<PaginationResult<ChannelInvite>>
ChannelInviteApi::getInviteList(QString channelId, qint64 page, QString keyword, QString status) {
    return readBody(m_api.get(QStringLiteral("/channelInvite/getInviteList"),
                              inviteListQuery(channelId, page, keyword, status)),
                    [](const Json& body) {
                        return PaginationResult<ChannelInvite>::fromJson(
                            requireBodyObject(body, "the page of invitations"), &ChannelInvite::fromJson);
                    });
}

QCoro::Task<> ChannelInviteApi::disableInviteCode(QString channelId, QString inviteId) {
    return discardBody(m_api.post(QStringLiteral("/channelInvite/disableInviteCode"),
                                  Json{{"channelId", channelId}, {"inviteId", inviteId}}));
}

QCoro::Task<> ChannelInviteApi::sendInvite(QString channelId, QString channelSonId, QString sessionId) {
    return discardBody(
        m_api.post(QStringLiteral("/channelInvite/sendInvite"),
                   Json{{"channelId", channelId}, {"channelSonId", channelSonId}, {"sessionId", sessionId}}));
}

QString ChannelInviteApi::locationOf(const JoinChannelResult& joined) {
    return QStringLiteral("/channel/") + apiPathSegment(joined.id) + QLatin1Char('/') +
           apiPathSegment(joined.defaultChannel);
}

} // namespace orvo
