// The room records' readers and writers, and what the room clients send and read back.
#include "api/game/game_room_users_api.h"
#include "api/game/game_rooms_api.h"
#include "services/api_exception.h"
#include "support/diag_capture.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;

namespace {

const Json kAbsent = Json(Json::value_t::discarded);

// `value` under `key` of `base`, or the key left out when it is kAbsent.
Json with(Json base, const char* key, const Json& value) {
    if (value.is_discarded())
        base.erase(key);
    else
        base[key] = value;
    return base;
}

std::vector<std::string> keysOf(const Json& j) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items())
        keys.push_back(key);
    return keys;
}

Json memberJson() {
    return Json{{"virtualIp", "10.147.17.5"},
                {"latency", 35},
                {"isDirectMode", true},
                {"isRoomKing", 0},
                {"userId", "u2"},
                {"nickname", "小明"},
                {"nicknameCode", "0427"},
                {"headPortrait", "h"},
                {"isOnline", true}};
}

Json sharedJson() {
    return Json{{"id", 1001},
                {"gameRoomName", "周末开黑"},
                {"maxHeadcount", 8.0},
                {"joinCount", 3},
                {"roomNo", "52013"},
                {"password", "canary-pw-77"},
                {"gameName", "我的世界"},
                {"gameIcon", "icon"},
                {"nickname", "房主"},
                {"nicknameCode", "01"},
                {"headPortrait", "h"},
                {"nwid", "8056c2e21c000001"},
                {"node", Json{{"planet", "AQID"}, {"localConf", Json{{"settings", Json::object()}}}}}};
}

} // namespace

TEST(GameRoomRecord, ReadsEachKeyByItsRule) {
    struct Case {
        const char* key;
        Json value;
        const char* field; // the key's value written back
        Json written;
    } cases[] = {
        {"isPassword", 1, "isPassword", "1"},
        {"isPassword", "1", "isPassword", "1"},
        {"isPassword", kAbsent, "isPassword", "0"},
        {"isPassword", nullptr, "isPassword", "0"},
        {"isPassword", "2", "isPassword", "2"},
        {"isPassword", "true", "isPassword", "true"},
        {"id", 1001, "id", "1001"},
        {"id", 1001.0, "id", "1001"},
        {"title", kAbsent, "title", ""},
        {"maxHeadcount", kAbsent, "maxHeadcount", 0},
        {"isAllowJoin", kAbsent, "isAllowJoin", false},
        {"route", kAbsent, "route", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        const GameRoom room = GameRoom::fromJson(with(Json{{"id", "r1"}}, c.key, c.value));
        EXPECT_EQ(room.toJson()[c.field], c.written);
        EXPECT_EQ(room.hasPassword(), c.written == "1" && std::string(c.field) == "isPassword");
    }
}

TEST(GameRoomRecord, EmptyRoomAndWrongKindsAndKeyOrder) {
    EXPECT_THROW(GameRoom::fromJson(Json::object()), JsonError);
    const GameRoom empty = GameRoom::fromJson(Json{{"id", "r1"}});
    EXPECT_EQ(keysOf(empty.toJson()),
              (std::vector<std::string>{"id", "roomNo", "title", "maxHeadcount", "joinCount", "isPublic",
                                        "isAllowJoin", "isPassword", "nickname", "nicknameCode",
                                        "headPortrait", "route"}));
    EXPECT_EQ(GameRoom::fromJson(empty.toJson()), empty);
    EXPECT_THROW(GameRoom::fromJson(Json{{"id", "r1"}, {"title", 7}}), JsonError);
    EXPECT_THROW(GameRoom::fromJson(Json{{"id", "r1"}, {"joinCount", "x"}}), JsonError);
}

TEST(GameRoomInfoRecord, CountsAndIdsReadLeniently) {
    for (const Json& seats : {Json(4), Json("4"), Json(4.0), Json(4.7)}) {
        SCOPED_TRACE(seats.dump());
        EXPECT_EQ(GameRoomInfo::fromJson(Json{{"maxHeadcount", seats}}).maxHeadcount, 4);
    }
    EXPECT_EQ(GameRoomInfo::fromJson(Json{{"maxHeadcount", "four"}}).maxHeadcount, 0);
    const GameRoomInfo info = GameRoomInfo::fromJson(
        Json{{"id", 1001}, {"gameId", 7.0}, {"roomShareCode", 42}, {"gameName", "饥荒"}});
    EXPECT_EQ(info.id, "1001");
    EXPECT_EQ(info.gameId, "7");
    EXPECT_EQ(info.roomShareCode, "42");
    EXPECT_EQ(keysOf(info.toJson()), (std::vector<std::string>{"id", "maxHeadcount", "roomShareCode",
                                                               "gameId", "gameName", "joinUserTotal"}));
    EXPECT_TRUE(info.toString().startsWith("GameRoomInfo{id: 1001, gameRoomName: null, maxHeadcount: 0,"));
    EXPECT_THROW(GameRoomInfo::fromJson(Json{{"gameName", 3}}), JsonError);
}

TEST(GameRoomUserRecord, ReadsLatencyKingAndRequiredKeys) {
    struct Case {
        const char* key;
        Json value;
        bool reads;
        Json latency = kAbsent; // when given: the latency read
        Json king = kAbsent;
    } cases[] = {
        {"latency", "35", true, 35},
        {"latency", "n/a", true, nullptr},
        {"latency", 35.5, true, nullptr},
        {"latency", kAbsent, true, nullptr},
        {"isRoomKing", 1.0, true, kAbsent, 1},
        {"isRoomKing", "1", false},
        {"isDirectMode", kAbsent, false},
        {"nickname", kAbsent, false},
        {"userId", 88, true},
        {"isOnline", kAbsent, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        const Json j = with(memberJson(), c.key, c.value);
        if (!c.reads) {
            EXPECT_THROW(GameRoomUser::fromJson(j), JsonError);
            continue;
        }
        const GameRoomUser user = GameRoomUser::fromJson(j);
        if (!c.latency.is_discarded()) {
            EXPECT_EQ(jsonOrNull(user.latency), c.latency);
        }
        if (!c.king.is_discarded()) {
            EXPECT_EQ(user.isRoomKing, c.king.get<qint64>());
        }
        EXPECT_EQ(keysOf(user.toJson()).size(), 9u);
    }
    EXPECT_EQ(GameRoomUser::fromJson(with(memberJson(), "userId", 88)).userId, "88");
    const GameRoomUser moved = GameRoomUser::fromJson(memberJson()).copyWith(120, false);
    EXPECT_EQ(moved.latency, 120);
    EXPECT_FALSE(moved.isDirectMode);
    EXPECT_EQ(moved.nickname, "小明");
}

TEST(SharedRoomInfoRecord, RequiresAllButThePasswordAndNeverPrintsIt) {
    const SharedRoomInfo room = SharedRoomInfo::fromJson(sharedJson());
    EXPECT_EQ(room.id, "1001");
    EXPECT_EQ(room.maxHeadcount, 8);
    EXPECT_EQ(room.password, "canary-pw-77");
    EXPECT_EQ(room.node, sharedJson()["node"]);
    EXPECT_EQ(keysOf(room.toJson()), keysOf(sharedJson()));
    EXPECT_TRUE(
        room.toString().startsWith("SharedRoomInfo{id: 1001, gameRoomName: 周末开黑, maxHeadcount: 8,"));
    EXPECT_FALSE(room.toString().contains("canary-pw-77"));
    EXPECT_FALSE(room.toString().contains("password"));

    EXPECT_EQ(SharedRoomInfo::fromJson(with(sharedJson(), "password", kAbsent)).password, std::nullopt);
    for (const char* key : {"nwid", "node", "roomNo", "joinCount"}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(SharedRoomInfo::fromJson(with(sharedJson(), key, kAbsent)), JsonError);
    }
}

namespace {

class RoomsApiTest : public ::testing::Test {
protected:
    RoomsApiTest() : api(provideApiServices(ctx.context(), backend)), rooms(api), users(api) {}

    // The query of the last request as "key=value" items, decoded, in the order sent.
    QStringList lastQuery() const {
        QStringList items;
        for (const auto& [key, value] : backend.last().query.queryItems(QUrl::FullyDecoded))
            items << key + "=" + value;
        return items;
    }

    TestContext ctx;
    FakeBackend backend;
    ApiService& api;
    GameRoomsApi rooms;
    GameRoomUsersApi users;
};

const Json kJoinAnswer{{"gameRoomId", "r77"}, {"node", {{"planet", "AQID"}}}, {"nwid", "8056c2e21c000001"}};

} // namespace

TEST_F(RoomsApiTest, RoomPageSendsTheFilterEvenWhenOff) {
    backend.setAnswer("/gameRooms/roomPage",
                      FakeAnswer::ok(Json{{"list", Json::array({Json{{"id", 5}, {"title", "a"}}})},
                                          {"isNested", true},
                                          {"totalPages", 4}}));
    const PaginationResult<GameRoom> page = runTask(rooms.getRoomPage("g1", false, PaginationParams{3, 20}));
    EXPECT_EQ(lastQuery(), (QStringList{"currentPage=3", "pageSize=20", "gameId=g1", "gameRoomNoPwd=false"}));
    ASSERT_EQ(page.list.size(), 1);
    EXPECT_EQ(page.list[0].id, "5");
    EXPECT_TRUE(page.isNested);
    runTask(rooms.getRoomPage("g1", true, PaginationParams{1, 20}));
    EXPECT_TRUE(lastQuery().contains("gameRoomNoPwd=true"));
}

TEST_F(RoomsApiTest, TotalsReadNumbersAndNumericTextsAndFailOtherwise) {
    struct Case {
        Json body;
        bool reads;
    } cases[] = {
        {Json{{"roomCount", 3}, {"playerCount", 12}}, true},
        {Json{{"roomCount", "3"}, {"playerCount", "12"}}, true},
        {Json{{"roomCount", 3.0}, {"playerCount", "12"}}, true},
        {Json{{"roomCount", "x"}, {"playerCount", 12}}, false},
        {Json{{"playerCount", 12}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.dump());
        backend.setAnswer("/gameRooms/getRoomTotal/g 1", FakeAnswer::ok(c.body));
        if (c.reads) {
            const RoomTotal total = runTask(rooms.getRoomTotal("g 1"));
            EXPECT_EQ(total.roomCount, 3);
            EXPECT_EQ(total.playerCount, 12);
        } else {
            EXPECT_THROW(runTask(rooms.getRoomTotal("g 1")), JsonError);
        }
    }
    EXPECT_ANY_THROW(runTask(rooms.getRoomTotal("a/b"))); // one path segment, unscripted here
    EXPECT_EQ(backend.last().rawPath, "/api/gameRooms/getRoomTotal/a%2Fb");
}

TEST_F(RoomsApiTest, BodiesCarryTheirKeysInOrder) {
    backend.setAnswer("/gameRooms/createRoom", FakeAnswer::ok(kJoinAnswer));
    for (const char* path :
         {"/gameRooms/joinRoomVerify", "/gameRooms/joinRoom", "/gameRooms/initJoinRoom",
          "/gameRooms/updateRoom", "/gameRooms/kingTransfer", "/gameRooms/allowJoinSetting",
          "/gameRoomUsers/removeUser", "/gameRoomUsers/exitRoom"})
        backend.setAnswer(path, FakeAnswer::okWithoutBody());

    const RoomJoinAnswer created = runTask(rooms.createRoom("g1", 4, "n2", "", "小明的房间"));
    EXPECT_EQ(backend.last().body,
              R"({"nodeId":"n2","gameId":"g1","title":"小明的房间","maxHeadcount":4,"password":""})");
    EXPECT_EQ(created.gameRoomId, "r77");
    EXPECT_EQ(created.node, kJoinAnswer["node"]);

    runTask(rooms.joinRoomVerify("r77", std::nullopt));
    EXPECT_EQ(backend.last().body, R"({"gameRoomId":"r77","password":null})");
    runTask(rooms.joinRoomVerify("r77", QString("pw")));
    EXPECT_EQ(backend.last().body, R"({"gameRoomId":"r77","password":"pw"})");
    runTask(rooms.joinRoom("r77", QString("pw"), "ab12"));
    EXPECT_EQ(backend.last().body, R"({"gameRoomId":"r77","zeroTierId":"ab12","password":"pw"})");
    runTask(rooms.initJoinRoom("r77", std::nullopt, "ab12"));
    EXPECT_EQ(backend.last().apiPath, "/gameRooms/initJoinRoom");
    runTask(rooms.updateRoom("r77", 6, std::nullopt, "新名字"));
    EXPECT_EQ(backend.last().body,
              R"({"gameRoomId":"r77","title":"新名字","password":null,"maxHeadcount":6})");
    runTask(rooms.setAllowJoin("r77", false));
    EXPECT_EQ(backend.last().body, R"({"gameRoomId":"r77","isAllowJoin":false})");
    runTask(users.removeUser("r77", "u2"));
    EXPECT_EQ(backend.last().body, R"({"gameRoomId":"r77","userId":"u2"})");
    runTask(users.exitRoom());
    EXPECT_EQ(backend.last().method, "POST");
    EXPECT_EQ(backend.last().body, "{}");
}

TEST_F(RoomsApiTest, LookUpByNumberSendsBothPasswordFormsAndReadsTheAnswer) {
    backend.setAnswer("/gameRooms/getRoomByRoomNo", FakeAnswer::ok(with(kJoinAnswer, "gameRoomId", 1001)));
    const RoomJoinAnswer answer = runTask(rooms.getRoomByRoomNo("52013", std::nullopt));
    EXPECT_EQ(lastQuery(), (QStringList{"roomNo=52013", "password=null"}));
    EXPECT_EQ(answer.gameRoomId, "1001");
    runTask(rooms.getRoomByRoomNo("52013", QString("a&b c")));
    EXPECT_EQ(lastQuery(), (QStringList{"roomNo=52013", "password=a&b c"}));

    for (const Json& bad : {with(kJoinAnswer, "gameRoomId", true), with(kJoinAnswer, "nwid", kAbsent)}) {
        backend.setAnswer("/gameRooms/getRoomByRoomNo", FakeAnswer::ok(bad));
        EXPECT_THROW(runTask(rooms.getRoomByRoomNo("52013", std::nullopt)), JsonError);
    }
}

TEST_F(RoomsApiTest, NoDiagnosticLineOfAFailedLookUpHoldsThePassword) {
    const QString canary = QStringLiteral("canary-pw-77");
    DiagCapture diag;
    const FakeAnswer failures[] = {
        FakeAnswer::envelope(500, "房间密码错误"),
        FakeAnswer::raw(200, "application/json", "{not json"),
        FakeAnswer::raw(502, "text/html", "<html>bad gateway</html>"),
        FakeAnswer::ok(Json{{"nwid", "x"}}),
    };
    for (const FakeAnswer& failure : failures) {
        backend.setAnswer("/gameRooms/getRoomByRoomNo", failure);
        EXPECT_ANY_THROW(runTask(rooms.getRoomByRoomNo("52013", canary)));
    }
    for (const QString& line : diag.lines())
        EXPECT_FALSE(line.contains(canary)) << line.toStdString();
    for (const auto& toast : ctx.toasts().all())
        EXPECT_FALSE(toast.text.contains(canary)) << toast.text.toStdString();
}

TEST_F(RoomsApiTest, MembersShareCodeAndRoomInfoReadTheirRecords) {
    backend.setAnswer("/gameRoomUsers/getGameRoomUsers",
                      FakeAnswer::ok(Json::array({memberJson(), with(memberJson(), "userId", "u3")})));
    const QList<GameRoomUser> members = runTask(users.getGameRoomUsers("r77"));
    EXPECT_EQ(lastQuery(), QStringList{"gameRoomId=r77"});
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[1].userId, "u3");
    backend.setAnswer("/gameRoomUsers/getGameRoomUsers",
                      FakeAnswer::ok(Json::array({with(memberJson(), "isDirectMode", kAbsent)})));
    EXPECT_THROW(runTask(users.getGameRoomUsers("r77")), JsonError);
    backend.setAnswer("/gameRoomUsers/getGameRoomUsers", FakeAnswer::ok(memberJson()));
    EXPECT_THROW(runTask(users.getGameRoomUsers("r77")), JsonError);

    backend.setAnswer("/gameRooms/getRoomInfoByShareCode", FakeAnswer::ok(sharedJson()));
    EXPECT_EQ(runTask(rooms.getRoomInfoByShareCode("K3Y")).nwid, "8056c2e21c000001");
    EXPECT_EQ(lastQuery(), QStringList{"roomShareCode=K3Y"});
    backend.setAnswer("/gameRooms/getRoomInfoByShareCode",
                      FakeAnswer::ok(with(sharedJson(), "nwid", kAbsent)));
    EXPECT_THROW(runTask(rooms.getRoomInfoByShareCode("K3Y")), JsonError);

    backend.setAnswer("/gameRooms/getRoomInfo", FakeAnswer::okWithoutBody());
    EXPECT_THROW(runTask(rooms.getRoomInfo("r77")), JsonError);
}
