// The demo rooms as the client's room clients read them from the backend in this process.
#include "api/game/game_nodes_api.h"
#include "api/game/game_rooms_api.h"
#include "demo_client_fixture.h"
#include "dev_backend.h"
#include "dev_routes.h"
#include "services/api_exception.h"
#include "services/api_service.h"
#include "services/game/node_record.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "services/websocket_service.h"
#include "support/fake_secret_store.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace orvo::dev {
namespace {

class DemoRoomsTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override { registerGameRoomRoutes(b); }
};

TEST_F(DemoRoomsTest, PagesTotalsAndTheNoPasswordFilter) {
    GameRoomsApi rooms(*api);
    const auto first = test::runTask(rooms.getRoomPage("1", false, PaginationParams{1, 20}));
    const auto second = test::runTask(rooms.getRoomPage("1", false, PaginationParams{2, 20}));
    EXPECT_EQ(first.list.size(), 20);
    EXPECT_TRUE(first.isNested);
    EXPECT_FALSE(second.list.isEmpty());
    EXPECT_FALSE(second.isNested);
    QSet<QString> ids;
    bool somePassword = false;
    for (const auto* page : {&first, &second})
        for (const GameRoom& room : page->list) {
            ids.insert(room.id);
            somePassword |= room.hasPassword();
        }
    EXPECT_EQ(ids.size(), first.list.size() + second.list.size());
    EXPECT_TRUE(somePassword);
    for (const GameRoom& room : test::runTask(rooms.getRoomPage("1", true, PaginationParams{1, 50})).list)
        EXPECT_FALSE(room.hasPassword()) << room.title.toStdString();

    for (const char* game : {"1", "2", "7"}) {
        const RoomTotal total = test::runTask(rooms.getRoomTotal(game));
        EXPECT_GT(total.roomCount, 0);
        EXPECT_GT(total.playerCount, total.roomCount);
    }
}

TEST_F(DemoRoomsTest, JoinChecksRefuseWithAMessage) {
    GameRoomsApi rooms(*api);
    std::optional<GameRoom> locked, closed, open;
    for (const GameRoom& room : test::runTask(rooms.getRoomPage("1", false, PaginationParams{1, 50})).list) {
        if (room.hasPassword() && !locked)
            locked = room;
        else if (!room.isAllowJoin && !closed)
            closed = room;
        else if (!room.hasPassword() && room.isAllowJoin && room.joinCount < room.maxHeadcount && !open)
            open = room;
    }
    ASSERT_TRUE(locked && closed && open);
    EXPECT_THROW(test::runTask(rooms.getRoomByRoomNo(locked->roomNo, std::nullopt)), ApiException);
    EXPECT_THROW(test::runTask(rooms.getRoomByRoomNo(locked->roomNo, QString("wrong"))), ApiException);
    const RoomJoinAnswer answer = test::runTask(rooms.getRoomByRoomNo(open->roomNo, std::nullopt));
    EXPECT_EQ(answer.gameRoomId, open->id);
    EXPECT_TRUE(answer.node.contains("planet") && answer.node.contains("localConf"));
    test::runTask(rooms.joinRoomVerify(answer.gameRoomId, std::nullopt));
    EXPECT_THROW(test::runTask(rooms.joinRoomVerify(closed->id, std::nullopt)), ApiException);
}

TEST_F(DemoRoomsTest, ACreatedRoomLeadsItsListAndTheNodesAreThisMachine) {
    GameNodesApi nodes(*api);
    const QList<GameNode> listed = test::runTask(nodes.getGameNodes());
    ASSERT_EQ(listed.size(), 3);
    for (const GameNode& node : listed)
        EXPECT_EQ(node.ip, "127.0.0.1");

    GameRoomsApi rooms(*api);
    // The README's demo invitation finds its room.
    EXPECT_EQ(test::runTask(rooms.getRoomInfoByShareCode("ROOM2048")).gameRoomName,
              "生存服周末开荒，新人友好");
    const RoomTotal before = test::runTask(rooms.getRoomTotal("2"));
    const RoomJoinAnswer created = test::runTask(rooms.createRoom("2", 4, listed[1].id, "", "新房间"));
    const auto page = test::runTask(rooms.getRoomPage("2", false, PaginationParams{1, 20}));
    ASSERT_FALSE(page.list.isEmpty());
    EXPECT_EQ(page.list[0].id, created.gameRoomId);
    EXPECT_EQ(page.list[0].title, "新房间");
    EXPECT_EQ(test::runTask(rooms.getRoomTotal("2")).roomCount, before.roomCount + 1);
    EXPECT_THROW(test::runTask(rooms.createRoom("2", 4, "elsewhere", "", "x")), ApiException);
}

TEST_F(DemoRoomsTest, EveryRoomAnswerCarriesANodeRecordTheClientAccepts) {
    GameRoomsApi rooms(*api);
    QList<std::pair<QString, Json>> records; // the room's title, its node record
    for (const char* game : {"1", "2", "7"})
        for (const GameRoom& room :
             test::runTask(rooms.getRoomPage(game, true, PaginationParams{1, 50})).list)
            records.append(
                {room.title, test::runTask(rooms.getRoomByRoomNo(room.roomNo, std::nullopt)).node});
    const SharedRoomInfo shared = test::runTask(rooms.getRoomInfoByShareCode("ROOM2048"));
    records.append({shared.gameRoomName, shared.node});
    records.append({"新房间", test::runTask(rooms.createRoom("7", 4, "node-sh", "", "新房间")).node});

    const QHash<QString, QString> misbehaving = {{"建筑党集合：中式古建", "after-tcp-relay"},
                                                 {"休闲钓鱼 不打怪", "never"}};
    const QRegularExpression nodeAddress(QStringLiteral("^[0-9a-f]{10}$"));
    int seenMisbehaving = 0;
    for (const auto& [title, node] : records) {
        SCOPED_TRACE(title.toStdString());
        for (const bool relay : {false, true}) {
            const NodeRecord checked = NodeRecord::check(node, relay);
            EXPECT_FALSE(checked.planet().isEmpty());
            EXPECT_GT(checked.primaryPort(), 0);
        }
        const Json& devNode = node["localConf"]["devNode"];
        EXPECT_EQ(devNode["assign"], misbehaving.value(title, "soon").toStdString());
        EXPECT_TRUE(
            nodeAddress.match(QString::fromStdString(devNode["ownerPeer"].get<std::string>())).hasMatch());
        seenMisbehaving += misbehaving.contains(title);
    }
    EXPECT_EQ(seenMisbehaving, misbehaving.size());
}

} // namespace
TEST_F(DemoRoomsTest, AnEditedRoomShowsItsNewNameAndSeats) {
    GameRoomsApi rooms(*api);
    const GameRoom before =
        test::runTask(rooms.getRoomPage("7", false, PaginationParams{1, 20})).list.value(0);
    ASSERT_FALSE(before.id.isEmpty());
    test::runTask(rooms.updateRoom(before.id, before.joinCount + 2, std::nullopt, "  改名后的房间 "));
    const GameRoom after =
        test::runTask(rooms.getRoomPage("7", false, PaginationParams{1, 20})).list.value(0);
    EXPECT_EQ(after.id, before.id);
    EXPECT_EQ(after.title, "改名后的房间");
    EXPECT_EQ(after.maxHeadcount, before.joinCount + 2);
    EXPECT_EQ(after.hasPassword(), before.hasPassword());
    // Fewer seats than members, or none of them, are refused.
    EXPECT_THROW(test::runTask(rooms.updateRoom(before.id, before.joinCount - 1, std::nullopt, "x")),
                 ApiException);
    EXPECT_THROW(test::runTask(rooms.updateRoom("no-such-room", 4, std::nullopt, "x")), ApiException);
}

} // namespace orvo::dev
