// The room page against the fake backend: its loads in any order, the room's pushes, the owner's
// door, the relay switch, leaving, and the page before the room is known.
#include "games/room_detail_fixture.h"
#include "pages/games/room_detail_header.h"
#include "pages/games/room_info_panel.h"
#include "support/diag_capture.h"
#include "widgets/form/app_button.h"

#include <QLabel>
#include <QPointer>

using namespace orvo;
using namespace orvo::test;

namespace {

using Button = RoomDetailHeader::Button;

// Each member as "id:king", "id:<latency>" and "relay" when not direct.
QStringList summary(const RoomDetailPage* p) {
    QStringList out;
    for (const GameRoomUser& m : p->members()) {
        QString s = m.userId + (m.isOwner() ? QStringLiteral(":king") : QString());
        s += m.latency ? QStringLiteral(":%1").arg(*m.latency) : QStringLiteral(":-");
        if (!m.isDirectMode)
            s += QStringLiteral(":relay");
        s += QLatin1Char(':') + m.nickname;
        out << s;
    }
    return out;
}

// An online play whose relay switch can be held or made to fail.
class SwitchingOnlinePlay final : public OnlinePlayControl {
public:
    QCoro::Task<bool> initialize(QString, Json, QString, std::optional<QString>, bool, bool) override {
        co_return true;
    }
    QCoro::Task<> dispose() override { co_return; }
    QCoro::Task<bool> updateForceTcpRelayAndRestart(bool enable) override {
        switches.push_back(enable);
        while (hold)
            co_await sleepFor(std::chrono::milliseconds(5));
        if (fail)
            throw std::runtime_error("节点无响应");
        if (answer)
            relay = enable;
        co_return answer;
    }
    bool forceTcpRelay() const override { return relay; }

    std::vector<bool> switches;
    bool hold = false;
    bool fail = false;
    bool answer = true;
    bool relay = false;
};

class RoomDetailPageTest : public RoomDetailFixture {};

} // namespace

TEST_F(RoomDetailPageTest, PushesChangeTheMembers) {
    struct Case {
        const char* name;
        const char* type;
        Json body;
        QStringList members; // after the push
        const char* diagnostic = nullptr;
    };
    const QStringList start = {"7:king:20:玩家7", "2:20:玩家2", "3:80:relay:玩家3"};
    Json renamed = memberJson("2", false, 33, true);
    renamed["nickname"] = "新名字";
    const Case cases[] = {
        {"relayed latency",
         "game_king_latency",
         Json{{"userId", "2"}, {"latency", 120}, {"isDirectMode", false}},
         {"7:king:20:玩家7", "2:120:relay:玩家2", "3:80:relay:玩家3"}},
        {"latency without a mode is direct",
         "game_king_latency",
         Json{{"userId", "3"}, {"latency", 45}},
         {"7:king:20:玩家7", "2:20:玩家2", "3:45:玩家3"}},
        {"latency of nobody listed", "game_king_latency", Json{{"userId", "9"}, {"latency", 45}}, start},
        {"latency as text", "game_king_latency", Json{{"userId", "2"}, {"latency", "45"}}, start},
        {"join of a listed member",
         "game_user_join_room",
         renamed,
         {"7:king:20:玩家7", "2:33:新名字", "3:80:relay:玩家3"}},
        {"join of a new member",
         "game_user_join_room",
         memberJson("9", false, std::nullopt),
         {"7:king:20:玩家7", "2:20:玩家2", "3:80:relay:玩家3", "9:-:玩家9"}},
        {"unreadable join", "game_user_join_room", Json{{"userId", "9"}}, start,
         "处理用户加入房间消息失败: "},
        {"exit by a numeric id", "game_user_exit_room", Json{{"id", 3}}, {"7:king:20:玩家7", "2:20:玩家2"}},
        {"exit without an id", "game_user_exit_room", Json::object(), start},
        {"unreadable exit", "game_user_exit_room", Json("3"), start, "处理用户退出房间消息失败: "},
        {"transfer moves the new owner first",
         "game_king_transfer",
         Json{{"userId", "3"}},
         {"3:king:80:relay:玩家3", "7:20:玩家7", "2:20:玩家2"}},
        {"transfer to nobody listed",
         "game_king_transfer",
         Json{{"userId", "99"}},
         {"7:20:玩家7", "2:20:玩家2", "3:80:relay:玩家3"}},
        {"unreadable transfer", "game_king_transfer", Json{{"userId", 3}}, start, "处理转让房主消息失败: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiagCapture diag;
        RoomDetailPage* p = open();
        ASSERT_EQ(summary(p), start);
        push->dispatch(QString::fromLatin1(c.type), c.body);
        EXPECT_EQ(summary(p), c.members);
        if (c.diagnostic) {
            EXPECT_TRUE(diag.contains(QString::fromUtf8(c.diagnostic)))
                << diag.lines().join('\n').toStdString();
        }
        delete p;
    }
}

TEST_F(RoomDetailPageTest, TransfersDecideTheOwnerFlag) {
    RoomDetailPage* p = open();
    ASSERT_TRUE(p->isOwner());
    EXPECT_TRUE(p->header()->isShown(Button::Door));
    EXPECT_TRUE(p->canShowPlayerActions(p->members()[1]));

    push->dispatch("game_king_transfer", Json{{"userId", "2"}});
    EXPECT_FALSE(p->isOwner());
    EXPECT_FALSE(p->header()->isShown(Button::Door));
    EXPECT_FALSE(p->infoPanel()->editButton()->isVisibleTo(p));
    EXPECT_FALSE(p->canShowPlayerActions(p->members()[1]));

    push->dispatch("game_king_transfer", Json{{"userId", "7"}});
    EXPECT_TRUE(p->isOwner());
    push->dispatch("game_king_transfer", Json{{"userId", "99"}});
    EXPECT_FALSE(p->isOwner());
}

TEST_F(RoomDetailPageTest, TheOwnerFlagIsRightWhicheverLoadAnswersFirst) {
    for (const QString& heldPath : {kRoomUsersPath, kRoomInfoPath}) {
        SCOPED_TRACE(heldPath.toStdString());
        Json list = Json::array({memberJson("7", true), memberJson("2")});
        backend.enqueue(heldPath, heldPath == kRoomUsersPath ? FakeAnswer::ok(list).heldBack()
                                                             : FakeAnswer::ok(roomInfoJson()).heldBack());
        auto* p = show(new RoomDetailPage(QStringLiteral("r1")));
        ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1 && backend.count(kChatPath) > 0; }));
        ASSERT_TRUE(waitUntil(
            [&] { return heldPath == kRoomUsersPath ? p->room().has_value() : p->members().size() == 3; }));
        backend.releaseHeld();
        ASSERT_TRUE(settled());
        EXPECT_TRUE(p->isOwner());
        EXPECT_TRUE(p->room().has_value());
        EXPECT_TRUE(p->header()->isShown(Button::Door));
        delete p;
        backend.clearLog();
    }
}

TEST_F(RoomDetailPageTest, AHallChangeReloadsOnlyThisRoom) {
    RoomDetailPage* p = open();
    ASSERT_EQ(backend.count(kRoomInfoPath), 1);
    push->dispatch("game_hall_change", Json{{"type", "updateRoom"}, {"gameRoomItem", {{"id", "r2"}}}});
    push->dispatch("game_hall_change", Json{{"type", "deleteRoom"}, {"gameRoomItem", {{"id", "r1"}}}});
    push->dispatch("game_hall_change", Json{{"type", "updateRoom"}, {"gameRoomItem", "r1"}});
    Json renamed = roomInfoJson();
    renamed["gameRoomName"] = "改名了";
    backend.setAnswer(kRoomInfoPath, FakeAnswer::ok(renamed));
    push->dispatch("game_hall_change", Json{{"type", "updateRoom"}, {"gameRoomItem", {{"id", "r1"}}}});
    ASSERT_TRUE(settled());
    EXPECT_EQ(backend.count(kRoomInfoPath), 2);
    EXPECT_EQ(p->header()->roomName(), "改名了");
}

TEST_F(RoomDetailPageTest, TheDoorOpensAndClosesForTheOwnerOnly) {
    RoomDetailPage* p = open();
    // No door value: open.
    EXPECT_EQ(p->header()->label(Button::Door), "房门已开");
    EXPECT_EQ(p->header()->tooltip(Button::Door), "点击关闭房门");
    runTask(p->toggleDoor());
    EXPECT_EQ(backend.last().json().at("isAllowJoin"), false);
    EXPECT_EQ(backend.last().json().at("gameRoomId"), "r1");
    EXPECT_EQ(p->room()->isAllowJoin, false);
    EXPECT_EQ(p->header()->label(Button::Door), "房门已关");
    EXPECT_EQ(p->header()->tooltip(Button::Door), "点击开启房门");

    backend.setAnswer(kAllowJoinPath, FakeAnswer::envelope(500, "不行"));
    runTask(p->toggleDoor());
    EXPECT_EQ(p->room()->isAllowJoin, false);
    EXPECT_EQ(p->header()->label(Button::Door), "房门已关");
    EXPECT_TRUE(ctx.toasts().errors().contains("修改房门状态失败"));

    // A member sees neither the door nor the edit button, and no member actions.
    setMembers({memberJson("2", true), memberJson("7")});
    RoomDetailPage* member = open();
    EXPECT_FALSE(member->isOwner());
    EXPECT_FALSE(member->header()->isShown(Button::Door));
    EXPECT_FALSE(member->infoPanel()->editButton()->isVisibleTo(member));
    EXPECT_TRUE(member->infoPanel()->pathButton()->isVisibleTo(member));
    for (const GameRoomUser& m : member->members())
        EXPECT_FALSE(member->canShowPlayerActions(m));
    const int requests = backend.count(kAllowJoinPath);
    runTask(member->toggleDoor());
    EXPECT_EQ(backend.count(kAllowJoinPath), requests);
    // The owner's own entry never offers them.
    EXPECT_FALSE(p->canShowPlayerActions(p->members()[0]));
}

TEST_F(RoomDetailPageTest, TheRelaySwitchReportsEachOutcome) {
    ctx->provide<OnlinePlayControl>(std::make_unique<SwitchingOnlinePlay>());
    auto& relay = static_cast<SwitchingOnlinePlay&>(ctx->get<OnlinePlayControl>());
    struct Case {
        bool startOn;
        bool answer;
        bool fail;
        const char* success;
        const char* error;
    };
    const Case cases[] = {
        {false, true, false, "已启用强制中继模式", nullptr},
        {true, true, false, "已关闭强制中继模式", nullptr},
        {false, false, false, nullptr, "切换网络模式失败"},
        {false, true, true, nullptr, "切换网络模式失败: 节点无响应"},
    };
    RoomDetailPage* p = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.success ? c.success : c.error);
        DiagCapture diag;
        ctx.toasts().clear();
        relay.relay = c.startOn;
        relay.answer = c.answer;
        relay.fail = c.fail;
        runTask(p->toggleRelay());
        EXPECT_EQ(relay.switches.back(), !c.startOn);
        EXPECT_FALSE(p->isRelaySwitching());
        EXPECT_FALSE(p->header()->relaySwitching());
        if (c.success) {
            EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{c.success});
        }
        if (c.error) {
            EXPECT_EQ(ctx.toasts().errors(), QStringList{c.error});
        }
        EXPECT_EQ(diag.contains("切换强制中继模式失败: 节点无响应"), c.fail);
    }

    // While one switch runs the toggle is inert.
    relay.fail = false;
    relay.relay = false;
    relay.hold = true;
    const size_t before = relay.switches.size();
    QCoro::Task<> first = p->toggleRelay(); // runs up to the held switch
    ASSERT_TRUE(waitUntil([&] { return relay.switches.size() == before + 1; }));
    EXPECT_TRUE(p->isRelaySwitching());
    EXPECT_EQ(p->header()->tooltip(Button::Relay), "正在切换网络模式，请稍候...");
    runTask(p->toggleRelay());
    p->header()->press(Button::Relay);
    EXPECT_EQ(relay.switches.size(), before + 1);
    relay.hold = false;
    runTask(std::move(first));
    EXPECT_TRUE(p->header()->relayTicked());
    EXPECT_EQ(p->header()->tooltip(Button::Relay), "点击关闭强制中继模式");
}

TEST_F(RoomDetailPageTest, LeavingAsksByTheOwnerFlagAndNavigatesOnlyWhileShown) {
    answerCatalogue(Json::array(), Json::array(), Json::array(), Json::array());
    openRouter("/games/room-detail/r1");
    auto* p = page<RoomDetailPage>("RoomDetailPage");
    ASSERT_TRUE(p);
    ASSERT_TRUE(settled());
    p->leave();
    ConfirmDialog* dialog = confirmDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel*>("title")->text(), "退出房间");
    EXPECT_EQ(dialog->findChild<QLabel*>("content")->text(),
              "你现在为房主，退出会导致整个房间解散，确定要退出当前游戏房间吗？");
    dialog->confirm();
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == "/games/hot-game"; }));
    EXPECT_EQ(online->disposes, 1);

    // A member; the page is gone before the leave has ended.
    setMembers({memberJson("2", true), memberJson("7")});
    router->go("/games/room-detail/r1");
    p = page<RoomDetailPage>("RoomDetailPage");
    ASSERT_TRUE(p);
    ASSERT_TRUE(settled());
    p->leave();
    dialog = confirmDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel*>("content")->text(), "确定要退出当前游戏房间吗？");
    online->holdDispose = true;
    dialog->confirm();
    ASSERT_TRUE(waitUntil([&] { return online->disposes == 2; }));
    QPointer<RoomDetailPage> closed(p);
    router->go("/games/rooms/7");
    // The page is deleted later; the leave ends only once it is gone.
    ASSERT_TRUE(waitUntil([&] { return closed.isNull(); }));
    online->holdDispose = false;
    ASSERT_TRUE(waitUntil([&] { return confirmDialog() == nullptr; }));
    EXPECT_EQ(router->currentLocation(), "/games/rooms/7");
}

TEST_F(RoomDetailPageTest, BeforeTheRoomIsKnownThePageWaits) {
    backend.enqueue(kRoomInfoPath, FakeAnswer::ok(roomInfoJson()).heldBack());
    auto* p = show(new RoomDetailPage(QStringLiteral("r1")));
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1 && p->members().size() == 3; }));
    EXPECT_EQ(p->header()->roomName(), "");
    EXPECT_EQ(p->header()->countText(), "0 / 0");
    EXPECT_TRUE(p->infoPanel()->showsProgress());
    EXPECT_TRUE(p->gameAreaShowsProgress());
    p->share();
    EXPECT_EQ(confirmDialog(), nullptr);
    runTask(p->toggleDoor());
    EXPECT_EQ(backend.count(kAllowJoinPath), 0);

    backend.releaseHeld();
    ASSERT_TRUE(settled());
    EXPECT_EQ(p->header()->roomName(), "周末开荒");
    EXPECT_EQ(p->header()->countText(), "3 / 8");
    EXPECT_FALSE(p->infoPanel()->showsProgress());
    EXPECT_FALSE(p->gameAreaShowsProgress());
    EXPECT_EQ(p->infoPanel()->roomNoLabel()->text(), "52007");
    EXPECT_EQ(p->infoPanel()->nodeNameLabel()->text(), "上海节点");
}

TEST_F(RoomDetailPageTest, KickAndTransferAskThenCallTheBackend) {
    RoomDetailPage* p = open();
    p->kickPlayer("3");
    ConfirmDialog* dialog = confirmDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel*>("content")->text(), "确定要将该玩家踢出房间吗？");
    dialog->confirm();
    ASSERT_TRUE(waitUntil([&] { return ctx.toasts().texts(ToastKind::Success).contains("踢出玩家成功"); }));
    EXPECT_EQ(backend.last().json(), (Json{{"gameRoomId", "r1"}, {"userId", "3"}}));
    // The member stays until the backend's push says otherwise.
    EXPECT_EQ(ids(p), (QStringList{"7", "2", "3"}));

    DiagCapture diag;
    backend.setAnswer(kKingTransferPath, FakeAnswer::envelope(500, "对方已离开"));
    p->transferOwnership("2");
    dialog = confirmDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel*>("content")->text(),
              "确定要将房主转让给该玩家吗？转让后你将失去房主权限。");
    dialog->confirm();
    ASSERT_TRUE(waitUntil([&] { return ctx.toasts().errors().contains("转让房主失败"); }));
    EXPECT_TRUE(diag.contains("转让房主失败: "));
    EXPECT_TRUE(p->isOwner());
}

TEST_F(RoomDetailPageTest, PanelActionsCopyAndOpenOnlyWebAddresses) {
    RoomDetailPage* p = open();
    p->copyRoomNo();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "52007");
    EXPECT_TRUE(ctx.toasts().texts(ToastKind::Success).contains("房间号码已复制到剪贴板"));
    p->openTutorial();
    ASSERT_EQ(ctx.links().opened.size(), 1);
    EXPECT_EQ(ctx.links().opened[0], QUrl("https://example.org/tutorial"));

    Json local = roomInfoJson();
    local["gameTutorialAddress"] = "file:///etc/passwd";
    backend.setAnswer(kRoomInfoPath, FakeAnswer::ok(local));
    RoomDetailPage* other = open();
    other->openTutorial();
    EXPECT_EQ(ctx.links().opened.size(), 1);

    EXPECT_TRUE(p->isCardView());
    p->toggleView();
    EXPECT_FALSE(p->isCardView());
    EXPECT_EQ(p->header()->label(Button::View), "卡片视图");
    EXPECT_EQ(p->header()->tooltip(Button::View), "切换到卡片视图");
    // The choice is stored: the next room page opens on the table.
    EXPECT_FALSE(open()->isCardView());
}

TEST_F(RoomDetailPageTest, ShareCopiesTheRoomsShareTextAndRemembersItsSuffix) {
    RoomDetailPage* p = open();
    p->share();
    EXPECT_TRUE(clipboard->content.contains("52007"));
    EXPECT_TRUE(clipboard->content.contains("aB3x"));
    EXPECT_EQ(GameShareService::instance().loadLastShareRandomStr(), QString("aB3x"));
    EXPECT_TRUE(ctx.toasts().texts(ToastKind::Success).contains("复制分享链接成功，去粘贴给好友试试把！"));
}
