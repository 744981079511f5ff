#include "api/user/user_blacklist_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace { // TEMP until the API client lands
QString apiPathSegment(const QString& v) {
    return QString::fromUtf8(QUrl::toPercentEncoding(v));
}
} // namespace

QCoro::Task<> UserBlacklistApi::addToBlacklist(QString userId) {
    return discardBody(m_api.post(QStringLiteral("/userBlacklist/addToBlacklist/") + apiPathSegment(userId)));
}

} // namespace orvo
