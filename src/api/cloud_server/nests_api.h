#pragma once

#include "models/cloud_server/game.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

namespace orvo {

class ApiService;

// The games servers can be bought for. "isIntegration" is the only query parameter, and only when
// given. A list body is read game by game (one unreadable game fails the list); any other body
// is no games.
class NestsApi {
public:
    explicit NestsApi(ApiService& api) : m_api(api) {}

    QCoro::Task<QList<Game>> getGames(std::optional<qint64> isIntegration = std::nullopt);

private:
    ApiService& m_api;
};

} // namespace orvo
