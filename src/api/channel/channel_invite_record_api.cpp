#include "api/channel/channel_invite_record_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

Json recordListQuery(const QString& channelId, const QString& channelInviteId,
                     const PaginationParams& paging) {
    Json query{{"channelId", channelId}, {"channelInviteId", channelInviteId}};
    query.update(paging.toJson());
    return query;
}

} // namespace

QCoro::Task<PaginationResult<ChannelInviteRecord>>
ChannelInviteRecordApi::getInviteRecordList(QString channelId, QString channelInviteId,
                                            PaginationParams pagination) {
    return readBody(m_api.get(QStringLiteral("/channelInviteRecord/getInviteRecordList"),
                              recordListQuery(channelId, channelInviteId, pagination)),
                    [](const Json& body) {
                        return PaginationResult<ChannelInviteRecord>::fromJson(
                            requireBodyObject(body, "the page of accepted invitations"),
                            &ChannelInviteRecord::fromJson);
                    });
}

} // namespace orvo
