// Sharing and editing game rooms: the owner's edit of a room (pushed to every client as a room
// change) and, once the backend listens, a sample share text of a seeded room on standard output,
// so a person can copy it and bring the client to the front to see the invitation.
#include "dev_backend.h"
#include "dev_game_rooms.h"
#include "foundation/diag.h"
#include "models/game/room_share_text.h"

#include <QRandomGenerator>
#include <QTimer>
#include <cstdio>

namespace orvo::dev {

namespace {

// An open room of another user, without a password and with a free seat.
const DemoRoom* sampleRoom(DevGameRooms& rooms) {
    for (const DemoRoom& room : rooms.rooms())
        if (room.gameId == QLatin1String("2") && room.allowJoin && room.password.isEmpty() &&
            room.joinCount < room.maxHeadcount)
            return &room;
    return nullptr;
}

QString randomSuffix() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 4; ++i)
        suffix += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(int(sizeof(kAlphabet) - 1))]);
    return suffix;
}

void printSampleShareText(const DevBackend& backend, DevGameRooms& rooms) {
    const DemoRoom* room = sampleRoom(rooms);
    if (!room)
        return;
    const QStringList& slogans = room_share_text::slogans();
    const QString text =
        room_share_text::build(slogans.at(QRandomGenerator::global()->bounded(int(slogans.size()))),
                               room_share_text::RoomFields{room->title, room->joinCount, room->maxHeadcount,
                                                           room->roomNo, room->shareCode},
                               randomSuffix(), QStringLiteral("http://127.0.0.1:%1").arg(backend.httpPort()));
    std::printf("orvo-dev-backend: a room share text to copy (then bring the client to the front):\n%s\n",
                text.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

void registerGameShareRoutes(DevBackend& backend, std::shared_ptr<DevGameRooms> rooms) {
    backend.api(
        "POST", "/gameRooms/updateRoom", backend.signedIn([rooms](const DevRequest& r, const QString&) {
            const Json j = r.json();
            const QString id = readIdText(j, "gameRoomId");
            const QString title = lenientString(j, "title").trimmed();
            const qint64 seats = lenientInt(j, "maxHeadcount");
            const std::optional<QString> password = j.value("password", Json()).is_string()
                                                        ? std::optional<QString>(readString(j, "password"))
                                                        : std::nullopt;
            DemoRoom* room = rooms->room(id);
            if (!room)
                return fail(500, QStringLiteral("房间不存在或已解散"));
            if (title.isEmpty())
                return fail(500, QStringLiteral("房间名称不能为空"));
            if (seats < 2 || seats > 100)
                return fail(500, QStringLiteral("房间人数应在2到100之间"));
            if (seats < room->joinCount)
                return fail(500, QStringLiteral("房间人数不能少于当前成员数"));
            room->title = title;
            room->maxHeadcount = int(seats);
            if (password)
                room->password = *password;
            rooms->announceUpdate(r, *room);
            return ok();
        }));
    // After listen(), when the address is known.
    QTimer::singleShot(0, &backend, [&backend, rooms] { printSampleShareText(backend, *rooms); });
}

} // namespace orvo::dev
