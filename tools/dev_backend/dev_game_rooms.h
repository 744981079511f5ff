#pragma once

#include "game_room_store.h"

#include <QString>
#include <memory>
#include <vector>

namespace orvo::dev {

class DevBackend;
struct DevRequest;

// The demo picture of a person of this name ("/dev/media/avatar/…").
QString demoAvatar(const QString& name);
// The "game_invite" content of the seeded room with the share code ROOM2048, as the seeded chats
// hold it ("/dev/media/…" paths).
Json seededRoomInvite();

// What the game areas beside the rooms list (a room's page, sharing) read and change of the
// rooms, which the rooms area keeps.
class DevGameRooms {
public:
    virtual ~DevGameRooms() = default;
    virtual std::vector<DemoRoom>& rooms() = 0;
    virtual DemoRoom* room(const QString& id) = 0;
    virtual QString nodeName(const QString& nodeId) const = 0;
    // A changed room: "game_hall_change" of type "updateRoom" to every client.
    virtual void announceUpdate(const DevRequest& request, const DemoRoom& room) = 0;
};

// A room's page: its record, members with their latencies, the owner's actions and the chat
// (routes_game_room_detail.cpp).
void registerGameRoomDetailRoutes(DevBackend& backend, std::shared_ptr<DevGameRooms> rooms);

// Sharing and editing rooms: "/gameRooms/updateRoom", and a sample share text of a seeded room
// printed once the backend listens (routes_game_share.cpp).
void registerGameShareRoutes(DevBackend& backend, std::shared_ptr<DevGameRooms> rooms);

} // namespace orvo::dev
