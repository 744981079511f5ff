#pragma once

#include "foundation/notifier.h"

#include <QString>
#include <optional>

namespace orvo {

// The game room the user is in: set when the owner's machine first answers, cleared by the leave.
// One process-wide instance, registered in AppContext; the navigation menu's games entry follows it.
class GameRoomProvider : public Notifier {
    Q_OBJECT
public:
    using Notifier::Notifier;
    static GameRoomProvider& instance();

    bool isInRoom() const { return m_inRoom; }
    const std::optional<QString>& roomId() const { return m_roomId; }

    void setRoomState(const QString& roomId);
    void clearRoomState();

private:
    bool m_inRoom = false;
    std::optional<QString> m_roomId;
};

} // namespace orvo
