#include "services/game/game_room_preference_service.h"

#include "app/app_context.h"
#include "foundation/preferences.h"

namespace orvo {

GameRoomPreferenceService& GameRoomPreferenceService::instance() {
    return AppContext::current().get<GameRoomPreferenceService>();
}

void GameRoomPreferenceService::saveViewMode(bool cards) {
    m_preferences.setValue(kViewModeKey, cards);
}

bool GameRoomPreferenceService::loadViewMode() const {
    const QVariant stored = m_preferences.value(kViewModeKey);
    // The ini store gives a stored boolean back as the text "true" or "false".
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (stored.typeId() == QMetaType::QString)
        return stored.toString() != QLatin1String("false");
    return true;
}

} // namespace orvo
