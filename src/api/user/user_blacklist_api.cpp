#include "api/user/user_blacklist_api.h"

#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<PaginationResult<UserBlacklist>> UserBlacklistApi::getBlacklist(PaginationParams paging) {
    return readBody(m_api.get(QStringLiteral("/userBlacklist/getBlacklist"), paging.toJson()),
                    [](const Json& body) {
                        return PaginationResult<UserBlacklist>::fromJson(
                            requireBodyObject(body, "the blacklist page"), &UserBlacklist::fromJson);
                    });
}

QCoro::Task<> UserBlacklistApi::addToBlacklist(QString userId) {
    return discardBody(m_api.post(QStringLiteral("/userBlacklist/addToBlacklist/") + apiPathSegment(userId)));
}

QCoro::Task<> UserBlacklistApi::removeFromBlacklist(QString entryId) {
    return discardBody(
        m_api.post(QStringLiteral("/userBlacklist/removeFromBlacklist/") + apiPathSegment(entryId)));
}

} // namespace orvo
