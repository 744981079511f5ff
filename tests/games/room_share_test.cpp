// Sharing a room through the clipboard: the share text, reading its marker, the check at each
// return to the window with its memory of the last share, and the invitation it opens.
#include "games/games_fixture.h"
#include "models/game/room_share_text.h"
#include "models/game/texts.h"
#include "services/game/game_share_service.h"
#include "support/diag_capture.h"
#include "support/fake_clipboard.h"
#include "support/recording_online_play.h"
#include "widgets/form/app_button.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/game/game_invite_check.h"
#include "widgets/game/game_invite_dialog.h"
#include "widgets/game/room_tools_texts.h"
#include "widgets/overlay/modal_layer.h"

using namespace orvo;
using namespace orvo::test;
namespace share = orvo::room_share_text;

namespace {

const QString kLookUpPath = QStringLiteral("/gameRooms/getRoomInfoByShareCode");
const QString kVerifyPath = QStringLiteral("/gameRooms/joinRoomVerify");

Json sharedRoomJson() {
    return Json{{"id", 1004},
                {"gameRoomName", "建筑党集合"},
                {"maxHeadcount", 10},
                {"joinCount", 7},
                {"roomNo", "52028"},
                {"password", "s3cret"},
                {"gameName", "我的世界"},
                {"gameIcon", "icon-1"},
                {"nickname", "青瓦"},
                {"nicknameCode", "1004"},
                {"headPortrait", "avatar"},
                {"nwid", "8056c2e21c0003ec"},
                {"node", {{"planet", "p"}}}};
}

GameRoomInfo roomInfo() {
    GameRoomInfo room;
    room.id = QStringLiteral("1001");
    room.gameRoomName = QStringLiteral("生存服周末开荒");
    room.maxHeadcount = 8;
    room.joinUserTotal = 5;
    room.roomNo = QStringLiteral("52007");
    room.roomShareCode = QStringLiteral("ROOM2048");
    room.gameId = QStringLiteral("1");
    return room;
}

QString shareText(const QString& code, const QString& suffix) {
    share::RoomFields room;
    room.roomShareCode = code;
    return share::build(share::slogans().first(), room, suffix, QStringLiteral("https://web.example"));
}

TEST(RoomShareText, TheMarkerIsReadFromTheFirstLineThatHoldsIt) {
    struct Case {
        const char* name;
        QString text;
        std::optional<share::Invite> invite;
        QStringList warnings;
    };
    namespace tx = orvo::texts;
    const Case cases[] = {
        {"a whole share text", shareText("OV123", "aB3x"), share::Invite{"OV123", "aB3x"}, {}},
        {"text around it on its line",
         "看这里\nhello ::roomshare:C1:s9Zz:: world\n::roomshare:C2:zzzz::",
         share::Invite{"C1", "s9Zz"},
         {}},
        {"no closing marks", "::roomshare:C1:abcd", std::nullopt, {tx::kShareNoCode}},
        {"one field", "::roomshare:C1::", std::nullopt, {tx::kShareBadCode}},
        {"three fields", "::roomshare:C1:abcd:efgh::", std::nullopt, {tx::kShareBadCode}},
        {"a share code holding a colon", "::roomshare:C:1:abcd::", std::nullopt, {tx::kShareBadCode}},
        {"an empty share code", "::roomshare::abcd::", std::nullopt, {tx::kShareBadCode}},
        {"no marker at all", "房间号：52007", std::nullopt, {tx::kShareNoMarkerLine}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const share::Parsed parsed = share::parse(c.text);
        EXPECT_EQ(parsed.invite, c.invite);
        EXPECT_EQ(parsed.warnings, c.warnings);
    }
}

TEST(RoomShareText, OnlyTheFirst64KiBOfTheClipboardAreLookedAt) {
    const QString filler(share::kInspectedBytes - 1, u'x');
    // A two-byte character across the limit is dropped whole.
    const QString cut = share::inspectedPart(filler + QStringLiteral("é::roomshare:C:abcd::"));
    EXPECT_EQ(cut, filler);
    const QString wide =
        QString(share::kInspectedBytes / 3, QChar(0x6587)) + QStringLiteral("::roomshare:C:abcd::");
    EXPECT_LE(share::inspectedPart(wide).toUtf8().size(), share::kInspectedBytes);
    EXPECT_EQ(share::inspectedPart(QStringLiteral("短")), QStringLiteral("短"));
}

class RoomShareTest : public GamesFixture {
protected:
    RoomShareTest() {
        ctx->mutableConfig().webHost = QStringLiteral("https://web.example");
        clipboard = &ctx->provide<ClipboardText>(std::make_unique<FakeClipboard>());
        online = &ctx->provide<OnlinePlayControl>(std::make_unique<RecordingOnlinePlay>());
        int draws = 0;
        shares = &ctx->provide<GameShareService>(std::make_unique<GameShareService>(
            ctx.preferences(), ctx->config().webHost,
            ShareRandom{[draws]() mutable { return QStringLiteral("aB3%1").arg(draws++); },
                        [](int bound) { return bound - 1; }}));
        check = &ctx->provide<ClipboardInviteCheck>(std::make_unique<GameInviteCheck>(ctx.context()));
        show(new QWidget);
    }

    // One return to the window, waited for until its check has ended.
    void focus() {
        check->checkClipboardForInvite();
        ASSERT_TRUE(waitUntil([&] { return !check->isChecking(); }));
    }

    QList<GameInviteDialog*> openInvitations() const {
        QList<GameInviteDialog*> open;
        for (ModalLayer* layer : host->modalLayers())
            if (auto* dialog = qobject_cast<GameInviteDialog*>(layer->card()); dialog && dialog->isOpen())
                open << dialog;
        return open;
    }

    FakeClipboard* clipboard = nullptr;
    RecordingOnlinePlay* online = nullptr;
    GameShareService* shares = nullptr;
    GameInviteCheck* check = nullptr;
};

TEST_F(RoomShareTest, TheSharersOwnClientOffersNothingForTheTextItCopied) {
    shares->shareRoom(roomInfo());
    EXPECT_EQ(clipboard->content, QStringLiteral("来欧沃开黑，友谊的小船说翻就翻\n"
                                                 "房间名：生存服周末开荒\n"
                                                 "房间人数：5/8\n"
                                                 "房间号：52007\n"
                                                 "复制本条消息即可快速加入好友房间畅爽联机\n"
                                                 "欧沃开黑下载链接:https://web.example\n"
                                                 "::roomshare:ROOM2048:aB30::"));
    EXPECT_EQ(ctx.preferences().value(GameShareService::kLastShareKey).toString(), "aB30");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success),
              QStringList{QStringLiteral("复制分享链接成功，去粘贴给好友试试把！")});
    focus();
    EXPECT_EQ(backend.count(kLookUpPath), 0);
    EXPECT_TRUE(openInvitations().isEmpty());

    // Absent texts of the room are empty in the text.
    GameRoomInfo bare = roomInfo();
    bare.gameRoomName.reset();
    bare.roomNo.reset();
    const QString text = shares->newShareText(bare);
    EXPECT_TRUE(text.contains(QStringLiteral("\n房间名：\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\n房间号：\n"))) << text.toStdString();
}

TEST_F(RoomShareTest, AnotherSharersTextOpensTheInvitationOnceAndKeepsSecretsOutOfTheDiagnostics) {
    backend.setAnswer(kLookUpPath, FakeAnswer::ok(sharedRoomJson()));
    clipboard->content = shareText(QStringLiteral("OV 92/036"), QStringLiteral("Zx9q"));
    DiagCapture diags;
    focus();
    focus();
    ASSERT_EQ(backend.count(kLookUpPath), 1);
    EXPECT_EQ(backend.last().queryValue(QStringLiteral("roomShareCode")), QStringLiteral("OV 92/036"));
    EXPECT_EQ(backend.last().rawQuery, QStringLiteral("roomShareCode=OV%2092%2F036"));
    EXPECT_EQ(ctx.preferences().value(GameShareService::kLastShareKey).toString(), "Zx9q");
    const QList<GameInviteDialog*> open = openInvitations();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0]->infoValues(), (QStringList{"建筑党集合", "7/10", "52028", "我的世界"}));
    // The barrier does not close it.
    EXPECT_FALSE(host->topModal()->options().barrierDismissible);
    // Closed, the same text offers nothing more.
    open[0]->cancelButton()->click();
    focus();
    EXPECT_EQ(backend.count(kLookUpPath), 1);
    for (const QString& line : diags.lines()) {
        EXPECT_FALSE(line.contains(QStringLiteral("92/036"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("s3cret"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("Zx9q"))) << line.toStdString();
    }
}

TEST_F(RoomShareTest, AFailedLookUpIsShownAndTriedAgainAtTheNextReturn) {
    backend.enqueue(kLookUpPath, FakeAnswer::envelope(500, QStringLiteral("分享码无效或房间已解散")));
    backend.setAnswer(kLookUpPath, FakeAnswer::ok(sharedRoomJson()));
    clipboard->content = shareText(QStringLiteral("OV1"), QStringLiteral("abcd"));
    focus();
    EXPECT_TRUE(openInvitations().isEmpty());
    const QStringList errors = ctx.toasts().errors();
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.last().startsWith(room_tools_texts::kLookUpFailed)) << errors.last().toStdString();
    EXPECT_TRUE(errors.last().contains(QStringLiteral("分享码无效或房间已解散")))
        << errors.last().toStdString();
    EXPECT_FALSE(ctx.preferences().contains(GameShareService::kLastShareKey));
    focus();
    EXPECT_EQ(backend.count(kLookUpPath), 2);
    EXPECT_EQ(openInvitations().size(), 1);
}

TEST_F(RoomShareTest, ReturnsDuringASlowLookUpStartNoSecondOne) {
    backend.setAnswer(kLookUpPath, FakeAnswer::ok(sharedRoomJson()).heldBack());
    clipboard->content = shareText(QStringLiteral("OV1"), QStringLiteral("abcd"));
    check->checkClipboardForInvite();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    check->checkClipboardForInvite();
    check->checkClipboardForInvite();
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !check->isChecking(); }));
    // And none while the invitation is open, even for a new share.
    clipboard->content = shareText(QStringLiteral("OV2"), QStringLiteral("efgh"));
    focus();
    EXPECT_EQ(backend.count(kLookUpPath), 1);
    EXPECT_EQ(openInvitations().size(), 1);
}

TEST_F(RoomShareTest, TextsWithoutAReadableMarkerOfferNothing) {
    struct Case {
        const char* name;
        QString text;
        QStringList warnings;
    };
    const QString tooFar = QString(share::kInspectedBytes, u'x') + shareText("OV1", "abcd");
    const Case cases[] = {
        {"no marker", QStringLiteral("今晚八点开黑？"), {}},
        {"empty", QString(), {}},
        {"beyond the first 64 KiB", tooFar, {}},
        {"no closing marks",
         QStringLiteral("::roomshare:OV1:abcd"),
         {texts::kShareNoCode, texts::kShareInvalidLink}},
        {"three fields",
         QStringLiteral("::roomshare:OV1:ab:cd::"),
         {texts::kShareBadCode, texts::kShareInvalidLink}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.toasts().clear();
        clipboard->content = c.text;
        focus();
        EXPECT_EQ(ctx.toasts().texts(ToastKind::Warning), c.warnings);
        EXPECT_TRUE(ctx.toasts().errors().isEmpty());
    }
    EXPECT_EQ(backend.count(kLookUpPath), 0);
    EXPECT_TRUE(openInvitations().isEmpty());
}

class InvitationJoinTest : public RoomShareTest {
protected:
    GameInviteDialog* openInvitation() {
        auto* dialog = GameInviteDialog::open(content, SharedRoomInfo::fromJson(sharedRoomJson()));
        QCoreApplication::processEvents();
        return dialog;
    }
    bool joinEnded(QPointer<GameInviteDialog> dialog) {
        return waitUntil([&] { return !dialog || !dialog->isOpen() || !dialog->isJoining(); });
    }
};

TEST_F(InvitationJoinTest, AJoinThatSucceedsClosesTheInvitation) {
    backend.setAnswer(kVerifyPath, FakeAnswer::okWithoutBody());
    QPointer<GameInviteDialog> dialog = openInvitation();
    dialog->join();
    EXPECT_TRUE(dialog->isJoining());
    EXPECT_TRUE(dialog->joinButton()->isLoading());
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    dialog->join(); // a second press joins nothing more
    ASSERT_TRUE(joinEnded(dialog));
    EXPECT_TRUE(!dialog || !dialog->isOpen());
    ASSERT_EQ(online->joins.size(), 1u);
    EXPECT_EQ(online->joins[0].gameRoomId, "1004");
    EXPECT_EQ(online->joins[0].nwid, "8056c2e21c0003ec");
    EXPECT_EQ(online->joins[0].password, std::optional<QString>("s3cret"));
    EXPECT_EQ(online->joins[0].node, (Json{{"planet", "p"}}));
    EXPECT_EQ(backend.count(kVerifyPath), 1);
    EXPECT_EQ(backend.last().json(), (Json{{"gameRoomId", "1004"}, {"password", "s3cret"}}));
}

TEST_F(InvitationJoinTest, AJoinAnsweredFalseKeepsTheInvitationOpenAndJoinable) {
    backend.setAnswer(kVerifyPath, FakeAnswer::okWithoutBody());
    online->answer = false;
    GameInviteDialog* dialog = openInvitation();
    dialog->join();
    ASSERT_TRUE(joinEnded(dialog));
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_FALSE(dialog->joinButton()->isLoading());
    EXPECT_TRUE(dialog->cancelButton()->isEnabled());
    online->answer = true;
    dialog->join();
    ASSERT_TRUE(waitUntil([&] { return online->joins.size() == 2; }));
}

TEST_F(InvitationJoinTest, AFailedVerificationGoesToTheHotGames) {
    backend.setAnswer(kVerifyPath, FakeAnswer::envelope(500, QStringLiteral("房间人数已满")));
    openRouter(QStringLiteral("/games/rooms/1"));
    GameInviteDialog* dialog = openInvitation();
    dialog->join();
    ASSERT_TRUE(joinEnded(dialog));
    EXPECT_FALSE(dialog->isJoining());
    EXPECT_TRUE(online->joins.empty());
    EXPECT_EQ(router->currentLocation(), "/games/hot-game");
}

} // namespace
