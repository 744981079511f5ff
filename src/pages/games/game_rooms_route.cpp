#include "pages/games/game_rooms_route.h"

#include "app/app_context.h"
#include "foundation/navigator.h"
#include "foundation/router/route_match.h"

#include <QVariantMap>

namespace orvo {

void goToGameRooms(const QString& gameId, const QString& gameTitle, const QString& classId,
                   const QString& className) {
    Navigator* navigator = AppContext::current().find<Navigator>();
    if (!navigator)
        return;
    navigator->go(QStringLiteral("/games/rooms/") + encodePathSegment(gameId),
                  QVariantMap{{QStringLiteral("gameTitle"), gameTitle},
                              {QStringLiteral("gameClassId"), classId},
                              {QStringLiteral("gameClassName"), className}});
}

} // namespace orvo
