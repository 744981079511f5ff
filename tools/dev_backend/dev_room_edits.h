#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace orvo::dev {

class DevBackend;
struct DevRequest;

// What the game-room routes let other areas read and change of the rooms they keep.
class DevRoomEdits {
public:
    struct Room {
        QString id;
        QString roomNo;
        QString gameId;
        QString title;
        QString shareCode;
        int maxHeadcount = 0;
        int joinCount = 0;
        bool allowJoin = true;
        bool hasPassword = false;
    };

    virtual ~DevRoomEdits() = default;
    virtual std::vector<Room> rooms() const = 0;
    // Renames the room, sets its seats and, when given, its password; false when there is no room
    // of that id.
    virtual bool update(const QString& id, const QString& title, const std::optional<QString>& password,
                        int maxHeadcount) = 0;
    // Tells the clients that the room changed ("game_hall_change" of type "updateRoom").
    virtual void pushUpdated(const DevRequest& request, const QString& id) = 0;
};

// Sharing and editing rooms: "/gameRooms/updateRoom", and a sample share text of a seeded room
// printed once the backend listens. Registered by registerGameRoomRoutes.
void registerGameShareRoutes(DevBackend& backend, std::shared_ptr<DevRoomEdits> rooms);

} // namespace orvo::dev
