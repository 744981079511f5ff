// The room chat record and its client: the reader's required and optional keys, the history's
// request and paging, and what a post sends.
#include "api/game/game_room_chat_api.h"
#include "foundation/iso_time.h"
#include "services/api_exception.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;

namespace {

const char* kEntry = R"({"id":"c1","gameRoomId":"r9","type":"text","content":"[{\"insert\":\"hi\\n\"}]",
    "userId":"u2","createTime":"2024-03-05T14:07:09","nickname":"小明","headPortrait":"https://img/u2.png",
    "action":"chat","userType":"member"})";

Json entry() {
    return parseJson(QByteArray(kEntry));
}

class ChatApiTest : public ::testing::Test {
protected:
    ChatApiTest() : chat(provideApiServices(m_ctx.context(), m_backend)) {}
    FakeBackend& backend() { return m_backend; }
    size_t toastCount() { return m_ctx.toasts().all().size(); }

private:
    TestContext m_ctx;
    FakeBackend m_backend;

protected:
    GameRoomChatApi chat;
};

} // namespace

TEST(GameRoomChatRecord, ReadsEveryKeyAndWritesThemBack) {
    const GameRoomChat c = GameRoomChat::fromJson(entry());
    EXPECT_EQ(c.id, "c1");
    EXPECT_EQ(c.gameRoomId, "r9");
    EXPECT_EQ(c.content, R"([{"insert":"hi\n"}])");
    EXPECT_EQ(c.userId, "u2");
    EXPECT_EQ(c.createTime, parseIsoDateTime("2024-03-05T14:07:09"));
    EXPECT_EQ(c.headPortrait, "https://img/u2.png");
    EXPECT_EQ(c.action, "chat");
    EXPECT_EQ(c.userType, "member");

    const Json written = c.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "gameRoomId", "type", "content", "userId", "createTime",
                                              "nickname", "headPortrait", "action", "userType"}));
    const GameRoomChat again = GameRoomChat::fromJson(written);
    EXPECT_EQ(again.createTime, c.createTime);
    EXPECT_EQ(again.toJson(), written);
}

TEST(GameRoomChatRecord, RequiredKeysFailAndOptionalOnesMayBeMissing) {
    struct Case {
        const char* key;
        Json value; // discarded: the key is left out
        bool reads;
    } cases[] = {
        {"userId", Json(Json::value_t::discarded), true},
        {"headPortrait", nullptr, true},
        {"action", Json(Json::value_t::discarded), true},
        {"userType", Json(Json::value_t::discarded), true},
        {"userId", 2, false},
        {"nickname", Json(Json::value_t::discarded), false},
        {"createTime", Json(Json::value_t::discarded), false},
        {"createTime", "yesterday", false},
        {"id", Json(Json::value_t::discarded), false},
        {"id", 1001, false},
        {"gameRoomId", Json(Json::value_t::discarded), false},
        {"type", Json(Json::value_t::discarded), false},
        {"content", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
        Json j = entry();
        if (c.value.is_discarded())
            j.erase(c.key);
        else
            j[c.key] = c.value;
        if (c.reads) {
            const GameRoomChat read = GameRoomChat::fromJson(j);
            EXPECT_EQ(read.toJson()[c.key], nullptr);
        } else {
            try {
                GameRoomChat::fromJson(j);
                ADD_FAILURE() << "read";
            } catch (const JsonError& e) {
                EXPECT_EQ(e.key(), c.key);
            }
        }
    }
}

TEST_F(ChatApiTest, HistoryAsksOnePageOfFiftyAndReadsIt) {
    backend().setAnswer(
        "/gameRoomChat/getGameRoomChat",
        FakeAnswer::ok(
            Json{{"list", Json::array({entry(), entry()})}, {"isNested", true}, {"totalPages", 3}}));
    const PaginationResult<GameRoomChat> page = runTask(chat.getGameRoomChat(2, "r 9&x"));

    const FakeRequest& request = backend().last();
    EXPECT_EQ(request.method, "GET");
    QStringList query;
    for (const auto& [key, value] : request.query.queryItems(QUrl::FullyDecoded))
        query << key + "=" + value;
    EXPECT_EQ(query, (QStringList{"gameRoomId=r 9&x", "currentPage=2", "pageSize=50"}));
    ASSERT_EQ(page.list.size(), 2);
    EXPECT_EQ(page.list[0].nickname, "小明");
    EXPECT_TRUE(page.isNested);
    EXPECT_EQ(page.totalPages, 3);
}

TEST_F(ChatApiTest, HistoryWithoutBodyIsAnEmptyLastPage) {
    backend().setAnswer("/gameRoomChat/getGameRoomChat", FakeAnswer::okWithoutBody());
    const PaginationResult<GameRoomChat> page = runTask(chat.getGameRoomChat(1, "r9"));
    EXPECT_TRUE(page.list.isEmpty());
    EXPECT_FALSE(page.isNested);
    EXPECT_EQ(page.totalPages, 0);
}

TEST_F(ChatApiTest, OneEntryWithoutNicknameFailsTheWholePage) {
    Json broken = entry();
    broken.erase("nickname");
    backend().setAnswer("/gameRoomChat/getGameRoomChat",
                        FakeAnswer::ok(Json{{"list", Json::array({entry(), broken})}, {"isNested", false}}));
    EXPECT_THROW(runTask(chat.getGameRoomChat(1, "r9")), JsonError);
}

TEST_F(ChatApiTest, APostSendsItsBodyAndOnlyAUserLineShowsItsFailure) {
    struct Case {
        const char* name;
        bool isSystem;
        const char* body;
        size_t toasts;
    } cases[] = {
        {"a user's line", false, R"({"gameRoomId":"r9","content":"你好","type":"text","isSystem":false})", 1},
        {"a system line", true, R"({"gameRoomId":"r9","content":"你好","type":"text","isSystem":true})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend().clearLog();
        backend().setAnswer("/gameRoomChat/sendMessage", FakeAnswer::okWithoutBody());
        if (c.isSystem)
            runTask(chat.sendMessage("你好", "r9", true));
        else
            runTask(chat.sendMessage("你好", "r9"));
        EXPECT_EQ(backend().last().method, "POST");
        EXPECT_EQ(backend().last().body, c.body);

        const size_t before = toastCount();
        backend().setAnswer("/gameRoomChat/sendMessage", FakeAnswer::envelope(500, "发送太频繁"));
        EXPECT_THROW(runTask(chat.sendMessage("你好", "r9", c.isSystem)), ApiException);
        EXPECT_EQ(toastCount() - before, c.toasts);
    }
}
