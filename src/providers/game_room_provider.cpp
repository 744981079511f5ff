#include "providers/game_room_provider.h"

#include "app/app_context.h"

namespace orvo {

GameRoomProvider& GameRoomProvider::instance() {
    return AppContext::current().get<GameRoomProvider>();
}

void GameRoomProvider::setRoomState(const QString& roomId) {
    m_inRoom = true;
    m_roomId = roomId;
    notifyChanged();
}

void GameRoomProvider::clearRoomState() {
    m_inRoom = false;
    m_roomId.reset();
    notifyChanged();
}

} // namespace orvo
