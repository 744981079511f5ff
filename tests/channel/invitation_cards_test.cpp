// The chat history's invitation cards: their content readers, expiry, and the joins behind their
// buttons (the channel join flow; the room look-up, join check and online play).
#include "channel_page_fixture.h"
#include "foundation/online_play_control.h"
#include "models/chat/chat_message_content.h"
#include "models/chat/invite_contents.h"
#include "support/recording_online_play.h"
#include "widgets/chat/channel_invite_widget.h"
#include "widgets/chat/invite_card_joins.h"

#include <QSignalSpy>

using namespace orvo;
using test::FakeAnswer;
using test::waitUntil;

namespace {

ChatMessageContent content(const char* type, const Json& body) {
    return ChatMessageContent{QString::fromLatin1(type), dumpJsonText(body), QDateTime(), true};
}

} // namespace

TEST(InvitationCardContents, ReadTolerantly) {
    struct Case {
        const char* what;
        const char* text;
        qint64 members;
        bool isJoin;
        QString code;
    } cases[] = {
        {"numbers as text", R"({"channelUserNum":"12","isJoin":true,"inviteCode":"OV1"})", 12, true, "OV1"},
        {"a number", R"({"channelUserNum":12})", 12, false, ""},
        {"text that is no number", R"({"channelUserNum":"12a","isJoin":"true"})", 0, false, ""},
        {"not an object", R"([1,2])", 0, false, ""},
        {"not JSON", "{oops", 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChannelInviteContent read = ChannelInviteContent::read(QString::fromUtf8(c.text));
        EXPECT_EQ(read.channelUserNum, c.members);
        EXPECT_EQ(read.isJoin, c.isJoin);
        EXPECT_EQ(read.inviteCode, c.code);
    }
    const GameInviteContent game =
        GameInviteContent::read(R"({"maxHeadcount":"8","joinUserTotal":3,"roomNo":2048,"nickname":"晚风"})");
    EXPECT_EQ(game.maxHeadcount, 0); // another type reads as absent
    EXPECT_EQ(game.joinUserTotal, 3);
    EXPECT_EQ(game.roomNo, "");
    EXPECT_EQ(game.nickname, "晚风");
    EXPECT_TRUE(GameInviteContent::read("nope").roomShareCode.isEmpty());
}

TEST(InvitationCardContents, ExpiryAndTheButton) {
    const QDateTime now(QDate(2026, 5, 1), QTime(12, 0));
    auto card = [](const char* expiry, bool isJoin = false) {
        ChannelInviteContent c;
        c.expireTime = QString::fromLatin1(expiry);
        c.isJoin = isJoin;
        return c;
    };
    EXPECT_TRUE(ChannelInviteWidget::isExpired(card("2026-05-01 11:59:00"), now));
    EXPECT_FALSE(ChannelInviteWidget::isExpired(card("2026-05-01T12:01:00"), now));
    EXPECT_FALSE(ChannelInviteWidget::isExpired(card("next tuesday"), now));
    EXPECT_FALSE(ChannelInviteWidget::isExpired(card(""), now));
    const QRect outer(0, 0, 400, ChannelInviteWidget::size().height());
    EXPECT_TRUE(ChannelInviteWidget::buttonRect(outer, card("2026-05-01 11:59:00"), now).isEmpty());
    EXPECT_FALSE(ChannelInviteWidget::buttonRect(outer, card(""), now).isEmpty());
    EXPECT_FALSE(ChannelInviteWidget::canJoin(card("", true), now, false));
    EXPECT_FALSE(ChannelInviteWidget::canJoin(card(""), now, true));
    EXPECT_TRUE(ChannelInviteWidget::canJoin(card(""), now, false));
}

class InvitationCardJoinTest : public test::ChannelUiTest {
protected:
    InvitationCardJoinTest() : joins(root.get()), spy(&joins, &InviteCardJoins::changed) {
        ctx.clock().set(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
    }
    InviteCardJoins joins;
    QSignalSpy spy;
};

TEST_F(InvitationCardJoinTest, ChannelCardJoinsOnceReloadsAndGoes) {
    backend.setAnswer("/channelInvite/joinChannel/OV1", FakeAnswer::ok(Json{{"id", "c9"},
                                                                            {"channelSonId", "s9"},
                                                                            {"defaultChannel", "s9"},
                                                                            {"name", "农场"},
                                                                            {"icon", nullptr},
                                                                            {"isJoin", true}})
                                                            .heldBack());
    const ChatMessageContent card = content("channel_invite", Json{{"inviteCode", "OV1"}});
    const QString key = InviteCardJoins::keyOf("m1", 0);
    joins.press(key, card);
    joins.press(key, card); // a second press while joining
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(joins.isJoining(key));
    EXPECT_FALSE(joins.isJoining(InviteCardJoins::keyOf("m1", 1)));
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !joins.isJoining(key); }));
    EXPECT_EQ(backend.count("/channelInvite/joinChannel/OV1"), 1);
    EXPECT_EQ(backend.count("/channel/getChannelList"), 1);
    EXPECT_EQ(navigator->visits, QStringList{"/channel/c9/s9"});
    EXPECT_EQ(spy.size(), 2); // on, off

    // Joined already, or expired a minute ago: the press does nothing.
    joins.press(InviteCardJoins::keyOf("m2", 0),
                content("channel_invite", Json{{"inviteCode", "OV1"}, {"isJoin", true}}));
    joins.press(
        InviteCardJoins::keyOf("m3", 0),
        content("channel_invite", Json{{"inviteCode", "OV1"}, {"expireTime", "2026-05-01 11:59:00"}}));
    EXPECT_EQ(spy.size(), 2);

    // An undecodable content still tries to join, with an empty code the service refuses.
    backend.setAnswer("/channelInvite/joinChannel/", FakeAnswer::envelope(500, "邀请码无效"));
    joins.press(InviteCardJoins::keyOf("m4", 0),
                ChatMessageContent{"channel_invite", "{oops", QDateTime(), true});
    ASSERT_TRUE(waitUntil([&] { return spy.size() == 4; }));
    EXPECT_EQ(backend.count("/channelInvite/joinChannel/"), 1);
    EXPECT_EQ(navigator->visits.size(), 1);
}

TEST_F(InvitationCardJoinTest, GameCardJoinsWithTheBackendsRoomNotTheMessage) {
    auto* play = &ctx->provide<OnlinePlayControl>(std::make_unique<test::RecordingOnlinePlay>());
    play->answer = false;
    joins.press(InviteCardJoins::keyOf("g0", 0), content("game_invite", Json{{"roomNo", "2048"}}));
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"缺少房间分享码，无法加入"});
    EXPECT_TRUE(backend.requests().empty());
    EXPECT_EQ(spy.size(), 0);

    backend.setAnswer("/gameRooms/getRoomInfoByShareCode",
                      FakeAnswer::ok(Json{{"id", 77},
                                          {"gameRoomName", "周末生存服"},
                                          {"maxHeadcount", 8},
                                          {"joinCount", 3},
                                          {"roomNo", "2048"},
                                          {"password", "pw"},
                                          {"gameName", "我的世界"},
                                          {"gameIcon", ""},
                                          {"nickname", "晚风"},
                                          {"nicknameCode", "0715"},
                                          {"headPortrait", ""},
                                          {"nwid", "nw1"},
                                          {"node", Json{{"planet", "AAAB"}}}}));
    backend.setAnswer("/gameRooms/joinRoomVerify", FakeAnswer::okWithoutBody());
    const ChatMessageContent card =
        content("game_invite",
                Json{{"roomShareCode", "SHARE1"}, {"gameRoomId", "1"}, {"password", "evil"}, {"nwid", "x"}});
    joins.press(InviteCardJoins::keyOf("g1", 0), card);
    ASSERT_TRUE(waitUntil([&] { return spy.size() == 2; }));
    EXPECT_EQ(backend.requestsTo("/gameRooms/getRoomInfoByShareCode").at(0).queryValue("roomShareCode"),
              "SHARE1");
    EXPECT_EQ(backend.requestsTo("/gameRooms/joinRoomVerify").at(0).json(),
              (Json{{"gameRoomId", "77"}, {"password", "pw"}}));
    ASSERT_EQ(play->joins.size(), 1u);
    const test::RecordingOnlinePlay::Join& joined = play->joins[0];
    EXPECT_EQ((QStringList{joined.gameRoomId, dumpJsonText(joined.node), joined.nwid,
                           joined.password.value_or("(none)")}),
              (QStringList{"77", R"({"planet":"AAAB"})", "nw1", "pw"}));

    // A refused join check stops before online play.
    backend.setAnswer("/gameRooms/joinRoomVerify", FakeAnswer::envelope(500, "房间已满"));
    joins.press(InviteCardJoins::keyOf("g1", 0), card);
    ASSERT_TRUE(waitUntil([&] { return spy.size() == 4; }));
    EXPECT_EQ(play->joins.size(), 1u);
}
