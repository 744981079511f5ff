// How a "game_hall_change" push changes the rooms list of one game and its counters.
#include "pages/games/game_hall_change.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

Json roomJson(const char* id, const char* title, const char* roomNo = "100", Json isPassword = "0") {
    Json j{{"id", id}, {"title", title}, {"roomNo", roomNo}};
    if (!isPassword.is_discarded())
        j["isPassword"] = isPassword;
    return j;
}

GameHall hall() {
    GameHall h;
    h.gameId = "7";
    h.roomCount = 3;
    h.playerCount = 12;
    return h;
}

QList<GameRoom> listed() {
    return {GameRoom::fromJson(roomJson("1001", "甲")), GameRoom::fromJson(roomJson("1002", "乙"))};
}

QStringList ids(const QList<GameRoom>& rooms) {
    QStringList list;
    for (const GameRoom& r : rooms)
        list << r.id;
    return list;
}

const Json kMissing = Json(Json::value_t::discarded);

} // namespace

TEST(GameHallChange, AppliesEachKindOfPush) {
    struct Case {
        const char* name;
        Json body;
        const char* search = "";
        bool noPassword = false;
        QStringList rooms;
        qint64 roomCount = 3;
        qint64 playerCount = 12;
    } cases[] = {
        {"another game changes nothing, counters included",
         Json{{"type", "createRoom"},
              {"gameId", 8},
              {"gameRoomItem", roomJson("9", "x")},
              {"roomTotal", {{"roomCount", 9}, {"playerCount", 9}}}},
         "",
         false,
         {"1001", "1002"}},
        {"a numeric game id is the page's",
         Json{{"type", "createRoom"},
              {"gameId", 7},
              {"gameRoomItem", roomJson("9", "x")},
              {"roomTotal", {{"roomCount", "4"}, {"playerCount", 13}}}},
         "",
         false,
         {"9", "1001", "1002"},
         4,
         13},
        {"the search matches the title",
         Json{{"type", "createRoom"}, {"gameId", "7"}, {"gameRoomItem", roomJson("9", "xab")}},
         " AB ",
         false,
         {"9", "1001", "1002"}},
        {"the search matches the room number",
         Json{{"type", "createRoom"}, {"gameId", "7"}, {"gameRoomItem", roomJson("9", "cd", "9ab1")}},
         " AB ",
         false,
         {"9", "1001", "1002"}},
        {"the search refuses",
         Json{{"type", "createRoom"}, {"gameId", "7"}, {"gameRoomItem", roomJson("9", "cd", "91")}},
         " AB ",
         false,
         {"1001", "1002"}},
        {"无密码 refuses a password room",
         Json{{"type", "createRoom"}, {"gameId", "7"}, {"gameRoomItem", roomJson("9", "x", "1", "1")}},
         "",
         true,
         {"1001", "1002"}},
        {"无密码 takes a room without the key",
         Json{{"type", "createRoom"}, {"gameId", "7"}, {"gameRoomItem", roomJson("9", "x", "1", kMissing)}},
         "",
         true,
         {"9", "1001", "1002"}},
        {"a listed room pushed again moves to the top once",
         Json{{"type", "createRoom"}, {"gameId", "7"}, {"gameRoomItem", roomJson("1002", "乙")}},
         "",
         false,
         {"1002", "1001"}},
        {"a numeric id deletes",
         Json{{"type", "deleteRoom"}, {"gameId", "7"}, {"gameRoomId", 1001}},
         "",
         false,
         {"1002"}},
        {"exitRoom of an unlisted room adds nothing",
         Json{{"type", "exitRoom"}, {"gameId", "7"}, {"gameRoomItem", roomJson("55", "新")}},
         "",
         false,
         {"1001", "1002"}},
        {"a bad count keeps its old value",
         Json{{"type", "other"}, {"gameId", "7"}, {"roomTotal", {{"roomCount", "x"}, {"playerCount", "20"}}}},
         "",
         false,
         {"1001", "1002"},
         3,
         20},
        {"an unreadable item changes no room but the counters",
         Json{{"type", "updateRoom"},
              {"gameId", "7"},
              {"gameRoomItem", {{"id", "1001"}, {"title", 5}}},
              {"roomTotal", {{"roomCount", 2}}}},
         "",
         false,
         {"1001", "1002"},
         2,
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHall h = hall();
        h.searchText = QString::fromUtf8(c.search);
        h.noPassword = c.noPassword;
        QList<GameRoom> rooms = listed();
        h.apply(c.body, rooms);
        EXPECT_EQ(ids(rooms), c.rooms);
        EXPECT_EQ(h.roomCount, c.roomCount);
        EXPECT_EQ(h.playerCount, c.playerCount);
    }
}

TEST(GameHallChange, UpdateReplacesTheRoomInPlace) {
    GameHall h = hall();
    QList<GameRoom> rooms = listed();
    Json changed = roomJson("1001", "甲");
    changed["joinCount"] = 4;
    changed["isAllowJoin"] = false;
    EXPECT_TRUE(h.apply(Json{{"type", "exitRoom"}, {"gameId", "7"}, {"gameRoomItem", changed}}, rooms));
    EXPECT_EQ(ids(rooms), (QStringList{"1001", "1002"}));
    EXPECT_EQ(rooms[0].joinCount, 4);
    EXPECT_FALSE(rooms[0].isAllowJoin);
}
