// A room's page data as the client's own clients read it from the development backend in this
// process: the record, the members, the owner's actions and the chat history.
#include "api/game/game_room_chat_api.h"
#include "api/game/game_room_users_api.h"
#include "api/game/game_rooms_api.h"
#include "demo_client_fixture.h"
#include "dev_routes.h"
#include "services/api_exception.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace orvo::dev {
namespace {

const QString kRoom = QStringLiteral("1001");

class DemoRoomDetailTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override { registerGameRoomRoutes(b); }

    // POST "/dev/game-room/member" with this action.
    int control(const QString& action) {
        QNetworkAccessManager net;
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/dev/game-room/member").arg(backend.httpPort())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = net.post(request, dumpJson(Json{{"gameRoomId", kRoom}, {"action", action}}));
        test::waitUntil([reply] { return reply->isFinished(); });
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return status;
    }
};

TEST_F(DemoRoomDetailTest, TheRoomItsMembersAndTheirLatencies) {
    GameRoomsApi rooms(*api);
    GameRoomUsersApi users(*api);
    const QList<GameRoomUser> members = test::runTask(users.getGameRoomUsers(kRoom));
    ASSERT_EQ(members.size(), 5);
    EXPECT_TRUE(members[0].isOwner());
    EXPECT_EQ(members[1].userId, DevBackend::demoUserId());
    EXPECT_TRUE(
        std::any_of(members.begin(), members.end(), [](const GameRoomUser& m) { return !m.isDirectMode; }));
    EXPECT_TRUE(
        std::any_of(members.begin(), members.end(), [](const GameRoomUser& m) { return !m.virtualIp; }));

    const GameRoomInfo info = test::runTask(rooms.getRoomInfo(kRoom));
    EXPECT_EQ(info.joinUserTotal, 5);
    EXPECT_EQ(info.gameName, "我的世界");
    EXPECT_TRUE(info.gameBackground && info.gameBackground->startsWith("http://127.0.0.1:"));
    EXPECT_FALSE(info.nodeName.value_or(QString()).isEmpty());

    // Only the owner may act; the control hands the room to the demo user.
    EXPECT_THROW(test::runTask(rooms.setAllowJoin(kRoom, false)), ApiException);
    EXPECT_EQ(control("owner"), 200);
    test::runTask(rooms.setAllowJoin(kRoom, false));
    EXPECT_EQ(test::runTask(rooms.getRoomInfo(kRoom)).isAllowJoin, false);
    test::runTask(users.removeUser(kRoom, members[2].userId));
    test::runTask(rooms.kingTransfer(kRoom, members[3].userId));
    const QList<GameRoomUser> after = test::runTask(users.getGameRoomUsers(kRoom));
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[0].userId, members[3].userId);
    EXPECT_TRUE(after[0].isOwner());

    EXPECT_EQ(control("join"), 200);
    EXPECT_EQ(test::runTask(users.getGameRoomUsers(kRoom)).size(), 5);
    EXPECT_EQ(control("leave"), 200);
    EXPECT_EQ(test::runTask(users.getGameRoomUsers(kRoom)).size(), 4);
}

TEST_F(DemoRoomDetailTest, TheChatHistoryPagesPastTheSystemLine) {
    GameRoomChatApi chat(*api);
    const auto first = test::runTask(chat.getGameRoomChat(1, kRoom));
    const auto second = test::runTask(chat.getGameRoomChat(2, kRoom));
    const auto third = test::runTask(chat.getGameRoomChat(3, kRoom));
    EXPECT_EQ(first.list.size(), 50);
    EXPECT_TRUE(first.isNested);
    EXPECT_TRUE(second.isNested);
    EXPECT_FALSE(third.isNested);
    EXPECT_EQ(third.list.size(), 20);
    EXPECT_GT(first.list[0].createTime, first.list[1].createTime);
    EXPECT_TRUE(std::any_of(second.list.begin(), second.list.end(),
                            [](const GameRoomChat& c) { return c.content.contains("局域网世界"); }));

    test::runTask(chat.sendMessage(QStringLiteral(R"([{"insert":"来了\n"}])"), kRoom));
    EXPECT_EQ(test::runTask(chat.getGameRoomChat(1, kRoom)).list[0].content, R"([{"insert":"来了\n"}])");
}

} // namespace
} // namespace orvo::dev
