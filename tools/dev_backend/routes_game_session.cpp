// The online-play session's side of the game rooms: whether the user is still in a room after a
// restart, the join (counted once per user), the ready answer that names the owner's machine, the
// leave (the owner's dissolves the room), the latency reports relayed to the room, and the
// development controls that dissolve a room, hand it to another owner or remove a member.
#include "dev_backend.h"
#include "foundation/diag.h"
#include "game_room_store.h"

namespace orvo::dev {

namespace {

// The owner's machine on the virtual LAN: this machine's own address, which answers a real ping.
const QString kOwnerAddress = QStringLiteral("127.0.0.1");

void pushToMembers(DevBackend& backend, const DemoRoom& room, const QString& type, const Json& body) {
    for (const QString& member : room.members)
        backend.push(member, type, body);
}

// The room goes: its members are told, the hall loses it.
void dissolve(DevBackend& backend, RoomStore& store, const DemoRoom& room) {
    const qint64 id = room.id;
    const QString gameId = room.gameId;
    pushToMembers(backend, room, QStringLiteral("game_dissolution_room"),
                  Json{{"gameRoomId", QString::number(id)}});
    store.remove(id);
    pushHallChange(backend, store, QStringLiteral("deleteRoom"), gameId, Json{{"gameRoomId", id}});
}

// The room that a development control names, else the demo user's.
DemoRoom* controlledRoom(RoomStore& store, const DevRequest& request) {
    const Json j = request.json();
    if (hasValue(j, "gameRoomId"))
        return store.byId(readIdText(j, "gameRoomId"));
    return store.roomOf(DevBackend::demoUserId());
}

DevReply join(DevBackend& backend, const DevRequest& request, RoomStore& store, const QString& userId,
              bool rejoin) {
    const Json j = request.json();
    DemoRoom* room = store.byId(readIdText(j, "gameRoomId"));
    if (!room)
        return fail(500, QStringLiteral("房间不存在或已解散"));
    if (const DemoRoom* current = store.roomOf(userId); current && current != room)
        return stillInRoom(*current);
    if (!room->members.contains(userId)) {
        if (rejoin)
            return fail(500, QStringLiteral("您已不在该房间中"));
        const QString password = hasValue(j, "password") ? lenientString(j, "password") : QString();
        if (!room->password.isEmpty() && password != room->password)
            return fail(500, QStringLiteral("房间密码错误"));
        if (room->joinCount >= room->maxHeadcount)
            return fail(500, QStringLiteral("房间人数已满"));
        room->members.push_back(userId);
        ++room->joinCount;
        pushHallChange(backend, store, QStringLiteral("updateRoom"), room->gameId,
                       Json{{"gameRoomItem", withMediaUrls(request, roomJson(*room))}});
    }
    diag(QStringLiteral("dev-backend: user %1 joined room %2 with node %3")
             .arg(userId, room->roomNo, lenientString(j, "zeroTierId")));
    return ok();
}

} // namespace

void registerGameSessionRoutes(DevBackend& backend, std::shared_ptr<RoomStore> store) {
    if (backend.flag(QStringLiteral("--in-game-room"))) {
        // The room of the README's demo invitation.
        DemoRoom* room = store->byShareCode(QStringLiteral("ROOM2048"));
        room->members << DevBackend::demoUserId();
        ++room->joinCount;
    }
    backend.api("GET", "/gameRooms/initGameRooms",
                backend.signedIn([store](const DevRequest&, const QString& userId) {
                    const DemoRoom* room = store->roomOf(userId);
                    if (!room)
                        return ok();
                    Json answer = joinAnswer(*room);
                    answer["password"] = room->password.isEmpty() ? Json() : Json(room->password);
                    return ok(answer);
                }));
    backend.api("POST", "/gameRooms/joinRoom",
                backend.signedIn([&backend, store](const DevRequest& r, const QString& userId) {
                    return join(backend, r, *store, userId, false);
                }));
    backend.api("POST", "/gameRooms/initJoinRoom",
                backend.signedIn([&backend, store](const DevRequest& r, const QString& userId) {
                    return join(backend, r, *store, userId, true);
                }));
    backend.api("POST", "/gameRooms/onReady",
                backend.signedIn([store](const DevRequest& r, const QString& userId) {
                    const DemoRoom* room = store->byId(readIdText(r.json(), "gameRoomId"));
                    if (!room || !room->members.contains(userId))
                        return fail(500, QStringLiteral("您不在该房间中"));
                    return ok(Json{{"roomKingIp", kOwnerAddress},
                                   {"zeroUid", ownerNodeAddress(*room)},
                                   {"gameId", room->gameId}});
                }));
    backend.api("POST", "/gameRoomUsers/exitRoom",
                backend.signedIn([&backend, store](const DevRequest& r, const QString& userId) {
                    DemoRoom* room = store->roomOf(userId);
                    if (!room)
                        return ok();
                    if (room->ownerUserId == userId) {
                        dissolve(backend, *store, *room);
                        return ok();
                    }
                    room->members.removeAll(userId);
                    room->joinCount = std::max(1, room->joinCount - 1);
                    pushHallChange(backend, *store, QStringLiteral("updateRoom"), room->gameId,
                                   Json{{"gameRoomItem", withMediaUrls(r, roomJson(*room))}});
                    return ok();
                }));

    // Each latency report reaches every member of the sender's room as the sender's latency.
    backend.addClientMessageHandler(
        [&backend, store](const QString& userId, const QString& type, const Json& body) {
            if (type != QLatin1String("upload_latency"))
                return;
            const DemoRoom* room = store->roomOf(userId);
            if (!room || readIdText(body, "gameRoomId") != QString::number(room->id))
                return;
            pushToMembers(backend, *room, QStringLiteral("game_king_latency"),
                          Json{{"gameRoomId", QString::number(room->id)},
                               {"userId", userId},
                               {"latency", lenientInt(body, "latency", -1)},
                               {"isDirectMode", lenientBool(body, "isDirectMode", true)}});
        });

    // {"gameRoomId"?}: the owner dissolves the room (default: the demo user's room).
    backend.control("POST", "/dev/game-room/dissolve", [&backend, store](const DevRequest& r) {
        const DemoRoom* room = controlledRoom(*store, r);
        if (!room)
            return fail(400, QStringLiteral("没有这个房间"));
        const qint64 id = room->id;
        dissolve(backend, *store, *room);
        return ok(Json{{"gameRoomId", QString::number(id)}});
    });
    // {"gameRoomId"?, "userId"?}: the room goes to another owner (default: the demo user).
    backend.control("POST", "/dev/game-room/transfer-owner", [&backend, store](const DevRequest& r) {
        DemoRoom* room = controlledRoom(*store, r);
        if (!room)
            return fail(400, QStringLiteral("没有这个房间"));
        const QString owner = readString(r.json(), "userId", DevBackend::demoUserId());
        room->ownerUserId = owner;
        room->ownerCode = QString::number(qHash(owner) % 9000 + 1000);
        const Json user = backend.userView(r, owner);
        room->ownerName = lenientString(user, "nickname", room->ownerName);
        const Json body{{"gameRoomId", QString::number(room->id)},
                        {"virtualIp", kOwnerAddress},
                        {"zeroUid", ownerNodeAddress(*room)},
                        {"userId", owner}};
        pushToMembers(backend, *room, QStringLiteral("game_king_transfer"), body);
        return ok(body);
    });
    // {"gameRoomId"?, "userId"?}: the owner removes a member (default: the demo user).
    backend.control("POST", "/dev/game-room/kick", [&backend, store](const DevRequest& r) {
        DemoRoom* room = controlledRoom(*store, r);
        if (!room)
            return fail(400, QStringLiteral("没有这个房间"));
        const QString member = readString(r.json(), "userId", DevBackend::demoUserId());
        if (!room->members.removeAll(member))
            return fail(400, QStringLiteral("该用户不在房间中"));
        room->joinCount = std::max(1, room->joinCount - 1);
        const Json body{{"gameRoomId", QString::number(room->id)},
                        {"gameId", room->gameId},
                        {"gameTitle", gameName(room->gameId)}};
        backend.push(member, QStringLiteral("game_user_kick_out"), body);
        pushHallChange(backend, *store, QStringLiteral("updateRoom"), room->gameId,
                       Json{{"gameRoomItem", withMediaUrls(r, roomJson(*room))}});
        return ok(body);
    });
}

} // namespace orvo::dev
