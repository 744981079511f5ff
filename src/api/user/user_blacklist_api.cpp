#include "api/user/user_blacklist_api.h"

#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<> UserBlacklistApi::addToBlacklist(QString userId) {
    return discardBody(m_api.post(QStringLiteral("/userBlacklist/addToBlacklist/") + apiPathSegment(userId)));
}

} // namespace orvo
