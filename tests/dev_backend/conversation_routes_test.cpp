// The conversation area of the development backend, driven through the client's own clients.
#include "api/channel/channel_invite_api.h"
#include "api/friend/friend_record_api.h"
#include "api/friend/friend_session_api.h"
#include "services/api_exception.h"
#include "signed_in_backend.h"

namespace orvo::dev {
namespace {

using ConversationRoutesTest = SignedInBackendTest;

TEST_F(ConversationRoutesTest, SeededListHistoryAndMembers) {
    FriendRecordApi records(*api);
    FriendSessionApi sessions(*api);
    const Json list = test::runTask(api->get(QStringLiteral("/friendSession/getSessionList")));
    ASSERT_TRUE(list.is_array());
    EXPECT_GE(list.size(), 14u);
    int groups = 0, privates = 0;
    for (const Json& s : list) {
        const FriendSession session = FriendSession::fromJson(s);
        groups += session.isGroup();
        privates += session.isPrivate();
    }
    EXPECT_EQ(groups, 3);
    EXPECT_EQ(privates, 1);

    const QString longId = QStringLiteral("session-10001-10002");
    const auto first = test::runTask(records.getFriendRecords(1, longId));
    EXPECT_EQ(first.list.size(), FriendRecordApi::kPageSize);
    EXPECT_TRUE(first.isNested);
    EXPECT_GE(first.list.first().createTime, first.list.last().createTime) << "newest first";
    EXPECT_EQ(first.totalPages, 12);

    const auto members = test::runTask(sessions.getGroupUsers({1, 20}, "group-3"));
    EXPECT_EQ(members.list.size(), 20);
    EXPECT_TRUE(members.isNested);
}

TEST_F(ConversationRoutesTest, OneUserOpensTheOneToOneConversationAndTheBotAnswers) {
    FriendSessionApi sessions(*api);
    FriendRecordApi records(*api);
    const auto opened = test::runTask(sessions.createGroupSession({"30099"}));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->id, "session-10001-30099");
    EXPECT_EQ(opened->type, "friend");

    test::runTask(records.sendMessage(R"([{"insert":"你好\n"}])", opened->id, "text"));
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return test::runTask(records.getFriendRecords(1, opened->id)).list.first().user.id == "30099";
        },
        std::chrono::seconds(5)));

    const auto group = test::runTask(sessions.createGroupSession({"10002", "10003"}));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->type, "group");
}

TEST_F(ConversationRoutesTest, AnInvitationLandsInTheFriendsConversationAsACard) {
    registerChannelRoutes(backend);
    ChannelInviteApi invites(*api);
    FriendRecordApi records(*api);
    const QString friendSession = QStringLiteral("session-10001-10004");
    test::runTask(invites.sendInvite("20001", "", friendSession));
    const auto page = test::runTask(records.getFriendRecords(1, friendSession));
    ASSERT_FALSE(page.list.isEmpty());
    const FriendRecord& card = page.list.first();
    EXPECT_EQ(card.type, "channel_invite");
    EXPECT_EQ(card.user.id, DevBackend::demoUserId());
    const Json content = parseJson(card.content);
    EXPECT_EQ(content.at("channelName"), "周末开黑小分队");
    EXPECT_FALSE(content.at("inviteCode").get<std::string>().empty());
    EXPECT_TRUE(content.at("channelIcon").get<std::string>().rfind("http://127.0.0.1:", 0) == 0)
        << "an icon address the client can load";

    EXPECT_THROW(test::runTask(invites.sendInvite("20001", "", "no-such-session")), ApiException);
}

} // namespace
} // namespace orvo::dev
