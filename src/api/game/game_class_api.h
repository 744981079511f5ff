#pragma once

#include "foundation/json.h"
#include "models/game/game_class.h"
#include "models/game/game_notice.h"
#include "models/game/hot_game.h"
#include "models/game/recent_game.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

namespace orvo {

class ApiService;

// The read-only game catalogue of the game centre: classes, hot games, a class's games or a text
// search, notices and the games the signed-in user played recently. Nothing is cached; every call
// asks again. Each answer is a list read element by element in the order received: a body that is
// not a list, or one element that cannot be read, fails the whole call with JsonError. Envelope
// failures reach the caller as ApiException, the API client's toast already shown.
class GameClassApi {
public:
    explicit GameClassApi(ApiService& api) : m_api(api) {}

    QCoro::Task<QList<GameClass>> getGameClasses();
    QCoro::Task<QList<HotGame>> getHotGames();
    // The games of a search text, else of a class, else the whole catalogue (searchQuery).
    QCoro::Task<QList<HotGame>> searchGameList(std::optional<QString> classId = std::nullopt,
                                               std::optional<QString> search = std::nullopt);
    QCoro::Task<QList<GameNotice>> getGameNotices();
    QCoro::Task<QList<RecentGame>> getRecentlyPlayedGames();

    // The one query parameter of a search: "search" when the text is given and not empty,
    // otherwise "gameClassId" when the class is given and not empty, otherwise none (null).
    static Json searchQuery(const std::optional<QString>& classId, const std::optional<QString>& search);

private:
    ApiService& m_api;
};

} // namespace orvo
