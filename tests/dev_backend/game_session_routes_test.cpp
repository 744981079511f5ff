// The online-play session's routes of the development backend, driven through the client's own
// room clients and push connection: the join counted once, the rejoin question, the ready answer,
// the still-in-another-room refusal, the leave (the owner's dissolves the room), the relayed
// latency reports and the controls that show each push handler.
#include "api/game/game_room_users_api.h"
#include "api/game/game_rooms_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "services/api_exception.h"
#include "services/platform/session_source.h"
#include "services/websocket_service.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace orvo::dev {
namespace {

class GameSessionRoutesTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override { registerGameRoomRoutes(b); }

    void SetUp() override {
        DemoClientTest::SetUp();
        roomsApi.emplace(*api);
        usersApi.emplace(*api);
        ctx->mutableConfig().wsUrl = QStringLiteral("ws://127.0.0.1:%1/ws").arg(backend.wsPort());
        push = &ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
        push->setSessionSource(
            SessionSource::fixed(UserService::instance().getToken(), DevBackend::demoUserId()));
        for (const char* type :
             {"game_dissolution_room", "game_king_transfer", "game_user_kick_out", "game_king_latency"})
            handles.push_back(push->listen(QString::fromLatin1(type), [this, type](const Json& body) {
                received.push_back({QString::fromLatin1(type), body});
            }));
        push->connect();
        ASSERT_TRUE(test::waitUntil([&] { return push->isConnected(); }));
    }

    // The first open room of game "1" without a password, looked up by number.
    RoomJoinAnswer openRoom(int skip = 0) {
        for (const GameRoom& room :
             test::runTask(roomsApi->getRoomPage("1", true, PaginationParams{1, 50})).list)
            if (room.isAllowJoin && room.joinCount < room.maxHeadcount && skip-- == 0)
                return test::runTask(roomsApi->getRoomByRoomNo(room.roomNo, std::nullopt));
        ADD_FAILURE() << "no open room";
        return {};
    }

    void control(const char* path, const Json& body) {
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(backend.httpPort()).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = network.post(request, dumpJson(body));
        ASSERT_TRUE(test::waitUntil([&] { return reply->isFinished(); }));
        reply->deleteLater();
    }

    bool receivedType(const QString& type) const {
        return std::any_of(received.begin(), received.end(), [&](const auto& r) { return r.first == type; });
    }

    // Over the API client that SetUp makes.
    std::optional<GameRoomsApi> roomsApi;
    std::optional<GameRoomUsersApi> usersApi;
    WebSocketService* push = nullptr;
    std::vector<WebSocketService::ListenerHandle> handles;
    std::vector<std::pair<QString, Json>> received;
    QNetworkAccessManager network;
};

} // namespace

TEST_F(GameSessionRoutesTest, AJoinIsRememberedUntilTheLeave) {
    EXPECT_EQ(test::runTask(roomsApi->initGameRooms()), Json(true)) << "no room yet";
    const RoomJoinAnswer answer = openRoom();
    test::runTask(roomsApi->joinRoomVerify(answer.gameRoomId, std::nullopt));
    test::runTask(roomsApi->joinRoom(answer.gameRoomId, std::nullopt, QStringLiteral("a1b2c3d4e5")));

    const Json rejoin = test::runTask(roomsApi->initGameRooms());
    EXPECT_EQ(readIdText(rejoin, "gameRoomId"), answer.gameRoomId);
    EXPECT_EQ(rejoin.at("nwid"), answer.nwid.toStdString());
    EXPECT_TRUE(rejoin.at("node").contains("localConf"));
    test::runTask(roomsApi->initJoinRoom(answer.gameRoomId, std::nullopt, QStringLiteral("a1b2c3d4e5")));

    const Json link = test::runTask(roomsApi->onReady(answer.gameRoomId, QStringLiteral("10.147.17.23")));
    EXPECT_EQ(link.at("roomKingIp"), "127.0.0.1");
    EXPECT_EQ(link.at("zeroUid"), answer.node["localConf"]["devNode"]["ownerPeer"]);
    EXPECT_EQ(link.at("gameId"), "1");

    // Another room while still in this one: 501, which asks the client to leave first.
    const RoomJoinAnswer other = openRoom(1);
    try {
        test::runTask(roomsApi->joinRoomVerify(other.gameRoomId, std::nullopt));
        ADD_FAILURE() << "joined a second room";
    } catch (const ApiException& e) {
        EXPECT_TRUE(e.noShowError);
    }

    test::runTask(usersApi->exitRoom());
    EXPECT_EQ(test::runTask(roomsApi->initGameRooms()), Json(true));
    test::runTask(roomsApi->joinRoomVerify(other.gameRoomId, std::nullopt));
}

TEST_F(GameSessionRoutesTest, TheOwnersLeaveDissolvesTheRoom) {
    const RoomJoinAnswer created = test::runTask(roomsApi->createRoom("7", 4, "node-sh", "", "散了吧"));
    test::runTask(roomsApi->joinRoom(created.gameRoomId, std::nullopt, QStringLiteral("a1b2c3d4e5")));
    test::runTask(usersApi->exitRoom());
    ASSERT_TRUE(test::waitUntil([&] { return receivedType("game_dissolution_room"); }));
    EXPECT_EQ(readIdText(received.back().second, "gameRoomId"), created.gameRoomId);
    for (const GameRoom& room :
         test::runTask(roomsApi->getRoomPage("7", false, PaginationParams{1, 50})).list)
        EXPECT_NE(room.id, created.gameRoomId);
}

TEST_F(GameSessionRoutesTest, LatencyReportsReachTheRoomAndTheControlsPushEachHandler) {
    const RoomJoinAnswer answer = openRoom();
    test::runTask(roomsApi->joinRoom(answer.gameRoomId, std::nullopt, QStringLiteral("a1b2c3d4e5")));
    push->sendMessage(Json{{"latency", 31}, {"gameRoomId", answer.gameRoomId}, {"isDirectMode", false}});
    ASSERT_TRUE(test::waitUntil([&] { return receivedType("game_king_latency"); }));
    EXPECT_EQ(received.back().second, (Json{{"gameRoomId", answer.gameRoomId},
                                            {"userId", DevBackend::demoUserId()},
                                            {"latency", 31},
                                            {"isDirectMode", false}}));

    control("/dev/game-room/transfer-owner", Json::object());
    ASSERT_TRUE(test::waitUntil([&] { return receivedType("game_king_transfer"); }));
    EXPECT_EQ(received.back().second.at("userId"), DevBackend::demoUserId().toStdString());
    EXPECT_EQ(received.back().second.at("virtualIp"), "127.0.0.1");

    control("/dev/game-room/kick", Json::object());
    ASSERT_TRUE(test::waitUntil([&] { return receivedType("game_user_kick_out"); }));
    EXPECT_EQ(received.back().second.at("gameId"), "1");
    EXPECT_EQ(received.back().second.at("gameTitle"), "我的世界");
    EXPECT_EQ(test::runTask(roomsApi->initGameRooms()), Json(true)) << "removed from the room";

    test::runTask(roomsApi->joinRoom(answer.gameRoomId, std::nullopt, QStringLiteral("a1b2c3d4e5")));
    control("/dev/game-room/dissolve", Json{{"gameRoomId", answer.gameRoomId}});
    ASSERT_TRUE(test::waitUntil([&] { return receivedType("game_dissolution_room"); }));
}

} // namespace orvo::dev
