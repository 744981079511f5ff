#pragma once

// The game rooms the development backend keeps, shared by the areas that answer about them: the
// rooms list and look-ups, the online-play session's join and leave, the members of a room.
#include "dev_node_record.h"
#include "foundation/json.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace orvo::dev {

class DevBackend;
struct DevReply;

struct DemoRoom {
    qint64 id;
    QString roomNo;
    QString gameId;
    QString title;
    int maxHeadcount;
    int joinCount;
    bool allowJoin;
    QString password; // empty: none
    QString ownerName;
    QString ownerCode;
    QString nwid;
    QString nodeId;
    QString shareCode;
    DevNodeAssign assign = DevNodeAssign::Soon;
    // The signed-in users in the room; the owner's user id when a signed-in user made it (the
    // seeded owners are nobody who can sign in).
    QStringList members;
    QString ownerUserId;
};

class RoomStore {
public:
    RoomStore();

    std::vector<DemoRoom>& rooms() { return m_rooms; }
    DemoRoom* byId(const QString& id);
    DemoRoom* byNumber(const QString& roomNo);
    DemoRoom* byShareCode(const QString& code);
    // The room a signed-in user is in; null when none.
    DemoRoom* roomOf(const QString& userId);
    // A new room at the top of its game's list.
    DemoRoom& add(DemoRoom room);
    void remove(qint64 id);
    Json totals(const QString& gameId) const;

private:
    void finish(DemoRoom& room) const;

    std::vector<DemoRoom> m_rooms;
    qint64 m_nextId = 0;
};

// The rooms list's entry of a room, as pushed in "game_hall_change" too.
Json roomJson(const DemoRoom& room);
// The room's node record and the answer of a join look-up {"gameRoomId", "node", "nwid"}.
Json nodeRecord(const DemoRoom& room);
Json joinAnswer(const DemoRoom& room);
// The owner's node address: ten hex digits that stay the same for the same owner.
QString ownerNodeAddress(const DemoRoom& room);
QString gameName(const QString& gameId);
// The owner's user id: the signed-in user who made the room, else the seeded owner's own.
QString ownerIdOf(const DemoRoom& room);
// "game_hall_change" to every client, with `extra` and the game's new totals.
// The answer to a join or a new room while the user is still in another room: status 501.
DevReply stillInRoom(const DemoRoom& room);
void pushHallChange(DevBackend& backend, RoomStore& store, const QString& type, const QString& gameId,
                    Json extra);

// The online-play session's routes over the same rooms: the rejoin question, the join, the ready
// answer with the owner's link, the leave (the owner's dissolves the room), "upload_latency" relayed
// as "game_king_latency", and POST "/dev/game-room/dissolve", "/dev/game-room/transfer-owner" and
// "/dev/game-room/kick".
void registerGameSessionRoutes(DevBackend& backend, std::shared_ptr<RoomStore> store);

} // namespace orvo::dev
