#pragma once

// The frame of the room page tests: the games frame with a push service, a recording online
// play, and a room "r1" whose record, members and chat the fake backend answers. The signed-in
// user is "7".
#include "foundation/online_play_control.h"
#include "games/games_fixture.h"
#include "pages/games/room_detail_page.h"
#include "services/game/game_room_preference_service.h"
#include "services/game/game_share_service.h"
#include "services/websocket_service.h"
#include "support/fake_clipboard.h"
#include "support/recording_online_play.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/game/room_members_model.h"

#include <optional>

namespace orvo::test {

inline const QString kRoomInfoPath = QStringLiteral("/gameRooms/getRoomInfo");
inline const QString kRoomUsersPath = QStringLiteral("/gameRoomUsers/getGameRoomUsers");
inline const QString kAllowJoinPath = QStringLiteral("/gameRooms/allowJoinSetting");
inline const QString kKingTransferPath = QStringLiteral("/gameRooms/kingTransfer");
inline const QString kRemoveUserPath = QStringLiteral("/gameRoomUsers/removeUser");
inline const QString kChatPath = QStringLiteral("/gameRoomChat/getGameRoomChat");
inline const QString kSendPath = QStringLiteral("/gameRoomChat/sendMessage");

inline Json memberJson(const QString& userId, bool owner = false, std::optional<qint64> latency = 20,
                       bool direct = true, std::optional<QString> ip = QStringLiteral("10.0.0.2")) {
    return Json{{"virtualIp", ip ? Json(*ip) : Json()},
                {"latency", latency ? Json(*latency) : Json()},
                {"isDirectMode", direct},
                {"isRoomKing", owner ? 1 : 0},
                {"userId", userId},
                {"nickname", "玩家" + userId.toStdString()},
                {"nicknameCode", "0001"},
                {"headPortrait", ""},
                {"isOnline", true}};
}

inline Json roomInfoJson(const QString& id = QStringLiteral("r1")) {
    return Json{{"id", id},
                {"gameRoomName", "周末开荒"},
                {"maxHeadcount", 8},
                {"joinUserTotal", 3},
                {"roomNo", "52007"},
                {"roomShareCode", "OV123"},
                {"gameId", "1"},
                {"gameName", "我的世界"},
                {"gameSummary", "方块世界"},
                {"gameIntroduction", "一起建造"},
                {"gameTutorialAddress", "https://example.org/tutorial"},
                {"nodeName", "上海节点"}};
}

inline Json chatEntry(const QString& id, std::optional<QString> userId = QStringLiteral("2")) {
    Json j{{"id", id},
           {"gameRoomId", "r1"},
           {"type", "text"},
           {"content", R"([{"insert":"hi\n"}])"},
           {"createTime", "2026-01-15T11:00:00"},
           {"nickname", "玩家"}};
    if (userId)
        j["userId"] = *userId;
    return j;
}

inline Json chatPage(const std::vector<Json>& entries, bool more) {
    Json list = Json::array();
    for (const Json& e : entries)
        list.push_back(e);
    return Json{{"list", list}, {"isNested", more}};
}

class RoomDetailFixture : public GamesFixture {
protected:
    RoomDetailFixture() {
        push = &ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
        online = &ctx->provide<OnlinePlayControl>(std::make_unique<RecordingOnlinePlay>());
        clipboard = &ctx->provide<ClipboardText>(std::make_unique<FakeClipboard>());
        ctx->provide<GameShareService>(std::make_unique<GameShareService>(
            ctx.preferences(), QStringLiteral("https://web.example"),
            ShareRandom{[] { return QStringLiteral("aB3x"); }, [](int) { return 0; }}));
        ctx->provide<GameRoomPreferenceService>(
            std::make_unique<GameRoomPreferenceService>(ctx.preferences()));
        backend.setAnswer(kRoomInfoPath, FakeAnswer::ok(roomInfoJson()));
        setMembers({memberJson("7", true), memberJson("2"), memberJson("3", false, 80, false)});
        backend.setAnswer(kChatPath, FakeAnswer::ok(chatPage({}, false)));
        for (const QString& path : {kAllowJoinPath, kKingTransferPath, kRemoveUserPath, kSendPath})
            backend.setAnswer(path, FakeAnswer::okWithoutBody());
    }

    void setMembers(const std::vector<Json>& members) {
        Json list = Json::array();
        for (const Json& m : members)
            list.push_back(m);
        backend.setAnswer(kRoomUsersPath, FakeAnswer::ok(list));
    }

    RoomDetailPage* open() {
        RoomDetailPage* p = show(new RoomDetailPage(QStringLiteral("r1")));
        EXPECT_TRUE(settled());
        return p;
    }
    bool settled() {
        return waitUntil([&] { return allAnswersHandled(ctx.context()); });
    }

    static QStringList ids(const RoomDetailPage* p) {
        QStringList out;
        for (const GameRoomUser& m : p->members())
            out << m.userId;
        return out;
    }

    ConfirmDialog* confirmDialog() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ConfirmDialog* found = nullptr;
        for (ConfirmDialog* d : host->findChildren<ConfirmDialog*>())
            if (d->isVisible())
                found = d;
        return found;
    }

    WebSocketService* push = nullptr;
    RecordingOnlinePlay* online = nullptr;
    FakeClipboard* clipboard = nullptr;
};

} // namespace orvo::test
