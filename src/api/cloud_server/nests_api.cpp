#include "api/cloud_server/nests_api.h"

#include "api/channel/json_list.h"
#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

template <class T> QList<T> readListOrNone(const Json& body) {
    return body.is_array() ? readJsonList<T>(body, "the list") : QList<T>{};
}

} // namespace

QCoro::Task<QList<Game>> NestsApi::getGames(std::optional<qint64> isIntegration) {
    Json query = nullptr;
    if (isIntegration)
        query = Json{{"isIntegration", QString::number(*isIntegration)}};
    return readBody(m_api.get(QStringLiteral("/nests/getGames"), std::move(query)), &readListOrNone<Game>);
}

} // namespace orvo
