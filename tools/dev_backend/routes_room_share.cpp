// The one demo room a game invitation card can be joined to: found by its share code, its join
// checked. The full room routes come with the game rooms.
#include "dev_backend.h"
#include "dev_routes.h"

namespace orvo::dev {

namespace {

const QString kShareCode = QStringLiteral("ROOM2048");

Json sharedRoom() {
    return Json{{"id", "50001"},     {"password", "demo-pass"}, {"node", "127.0.0.1"},
                {"nwid", "nw-demo"}, {"roomNo", "2048"},        {"gameRoomName", "周末生存服"}};
}

} // namespace

void registerRoomShareRoutes(DevBackend& backend) {
    backend.api("GET", "/gameRooms/getRoomInfoByShareCode",
                backend.signedIn([](const DevRequest& r, const QString&) {
                    if (r.queryValue(QStringLiteral("roomShareCode")) != kShareCode)
                        return fail(500, QStringLiteral("房间不存在或已解散"));
                    return ok(sharedRoom());
                }));
    backend.api("POST", "/gameRooms/joinRoomVerify",
                backend.signedIn([](const DevRequest& r, const QString&) {
                    const Json body = r.json();
                    if (readIdText(body, "gameRoomId") != QLatin1String("50001") ||
                        readIdText(body, "password") != QLatin1String("demo-pass"))
                        return fail(500, QStringLiteral("房间密码错误"));
                    return ok();
                }));
}

} // namespace orvo::dev
