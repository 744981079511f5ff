// The demo rooms as the client's room clients read them from the backend in this process.
#include "api/game/game_nodes_api.h"
#include "api/game/game_rooms_api.h"
#include "demo_client_fixture.h"
#include "dev_backend.h"
#include "dev_routes.h"
#include "services/api_exception.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "services/websocket_service.h"
#include "support/fake_secret_store.h"
#include "support/run_task.h"
#include "support/test_context.h"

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

} // namespace
} // namespace orvo::dev
