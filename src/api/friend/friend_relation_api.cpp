#include "api/friend/friend_relation_api.h"

#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

namespace {

PaginationResult<FriendInfo> friendPage(const Json& body) {
    if (carriesNoData(body))
        return {};
    return PaginationResult<FriendInfo>::fromJson(body, &FriendInfo::fromJson);
}

} // namespace

QCoro::Task<PaginationResult<FriendInfo>> FriendRelationApi::getFriendList(PaginationParams paging,
                                                                           std::optional<QString> keyword) {
    Json query = paging.toJson();
    if (keyword && !keyword->isEmpty())
        query["keyword"] = *keyword;
    return readBody(m_api.get(QStringLiteral("/friendRelation/friendPage"), std::move(query)), &friendPage);
}

QCoro::Task<PaginationResult<FriendInfo>> FriendRelationApi::getOnlineFriendList(PaginationParams paging) {
    return readBody(m_api.get(QStringLiteral("/friendRelation/friendOnlinePage"), paging.toJson()),
                    &friendPage);
}

QCoro::Task<> FriendRelationApi::deleteFriend(QString userId) {
    return discardBody(
        m_api.post(QStringLiteral("/friendRelation/deleteFriend/") + apiPathSegment(userId)));
}

} // namespace orvo
