// The rooms list of a game against the fake backend: which load is shown, paging, the push, the
// way back and the joins from a card.
#include "games/games_fixture.h"
#include "pages/games/game_rooms_page.h"
#include "services/websocket_service.h"
#include "support/recording_online_play.h"
#include "utils/paged_loader.h"
#include "widgets/card_grid_view.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_check_box.h"
#include "widgets/form/app_text_field.h"
#include "widgets/game/join_room_dialogs.h"
#include "widgets/game/room_card.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/pull_to_refresh.h"

#include <QMouseEvent>
#include <QScrollBar>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kPagePath = QStringLiteral("/gameRooms/roomPage");
const QString kLookUpPath = QStringLiteral("/gameRooms/getRoomByRoomNo");
const QString kVerifyPath = QStringLiteral("/gameRooms/joinRoomVerify");

Json room(const std::string& id, bool password = false, bool open = true) {
    return Json{{"id", id},
                {"roomNo", "no" + id},
                {"title", "房间" + id},
                {"maxHeadcount", 4},
                {"joinCount", 1},
                {"isAllowJoin", open},
                {"isPassword", password ? "1" : "0"}};
}

Json roomPage(const std::vector<Json>& rooms, bool more) {
    Json list = Json::array();
    for (const Json& r : rooms)
        list.push_back(r);
    return Json{{"list", list}, {"isNested", more}};
}

// Presses the join button of card `index` where the grid shows it.
void pressJoin(GameRoomsPage* p, int index) {
    const QList<CardButton> buttons = p->grid()->buttonsOf(index);
    ASSERT_EQ(buttons.size(), 1);
    p->grid()->clickAt(buttons[0].rect.center());
}

// A press at the top of the grid dragged down past the pull threshold and released.
void pullDown(GameRoomsPage* p) {
    QWidget* viewport = p->grid()->viewport();
    const auto send = [viewport](QEvent::Type type, int y, Qt::MouseButtons buttons) {
        const QPointF at(40, y);
        QMouseEvent event(type, at, viewport->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, 10, Qt::LeftButton);
    send(QEvent::MouseMove, 10 + PullToRefresh::kDragThreshold / 2, Qt::LeftButton);
    send(QEvent::MouseMove, 10 + PullToRefresh::kDragThreshold + 4, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 10 + PullToRefresh::kDragThreshold + 4, Qt::NoButton);
}

QStringList ids(const QList<GameRoom>& rooms) {
    QStringList list;
    for (const GameRoom& r : rooms)
        list << r.id;
    return list;
}

class GameRoomsPageTest : public GamesFixture {
protected:
    GameRoomsPageTest() {
        ctx->provide<WebSocketService>(std::make_unique<WebSocketService>(ctx.context()));
        online = &ctx->provide<OnlinePlayControl>(std::make_unique<RecordingOnlinePlay>());
        backend.setAnswer(QStringLiteral("/gameRooms/getRoomTotal/7"),
                          FakeAnswer::ok(Json{{"roomCount", 3}, {"playerCount", 12}}));
    }

    GameRoomsPage* open(const QString& classId = "12", const QString& title = "饥荒") {
        return show(new GameRoomsPage("7", title, classId, "生存冒险"));
    }
    bool loaded(GameRoomsPage* p) {
        return waitUntil(
            [&] { return allAnswersHandled(ctx.context()) && p->view() != GameRoomsPage::View::Loading; });
    }

    RecordingOnlinePlay* online = nullptr;
};

} // namespace

TEST_F(GameRoomsPageTest, ShowsTheTotalsAndLeadsBack) {
    backend.setAnswer(kPagePath, FakeAnswer::ok(roomPage({room("1")}, false)));
    GameRoomsPage* p = open();
    EXPECT_FALSE(p->totalsShown());
    ASSERT_TRUE(loaded(p));
    EXPECT_TRUE(p->totalsShown());
    EXPECT_EQ(p->playersText(), "12 玩家");
    EXPECT_EQ(p->roomsText(), "3 房间");
    EXPECT_EQ(p->backLocation(), "/games/12");
    EXPECT_EQ(p->backExtra().value("className"), "生存冒险");

    GameRoomsPage* found = open("search-game");
    EXPECT_EQ(found->backLocation(), "/games/hot-game");
    EXPECT_EQ(found->backExtra().value("className"), "热门游戏");
}

TEST_F(GameRoomsPageTest, OnlyTheNewestLoadIsShown) {
    backend.enqueue(kPagePath, FakeAnswer::ok(roomPage({room("1", true), room("2")}, false)).heldBack());
    backend.setAnswer(kPagePath, FakeAnswer::ok(roomPage({room("2")}, false)));
    GameRoomsPage* p = open();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    p->noPasswordBox()->click();
    ASSERT_TRUE(waitUntil([&] { return backend.count(kPagePath) == 2; }));
    EXPECT_EQ(backend.last().queryValue("gameRoomNoPwd"), "true");
    EXPECT_EQ(backend.last().queryValue("currentPage"), "1");
    backend.releaseHeld();
    ASSERT_TRUE(loaded(p));
    EXPECT_EQ(ids(p->shownRooms()), QStringList{"2"});
}

TEST_F(GameRoomsPageTest, FurtherPagesSkipListedRoomsAndAFailureAsksAgain) {
    backend.enqueue(kPagePath, FakeAnswer::ok(roomPage({room("1"), room("2")}, true)));
    GameRoomsPage* p = open();
    ASSERT_TRUE(loaded(p));
    backend.enqueue(kPagePath, FakeAnswer::envelope(500, "服务繁忙"));
    p->loadMoreRooms();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()) && !p->loader().isLoadingMore(); }));
    EXPECT_EQ(backend.last().queryValue("currentPage"), "2");
    backend.enqueue(kPagePath, FakeAnswer::ok(roomPage({room("2"), room("3")}, true)));
    p->loadMoreRooms();
    ASSERT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()) && !p->loader().isLoadingMore(); }));
    EXPECT_EQ(backend.last().queryValue("currentPage"), "2");
    EXPECT_EQ(ids(p->shownRooms()), (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(p->grid()->cardRect(2).isValid());

    // While a further page loads its ring has a row of its own, centred under the cards.
    backend.enqueue(kPagePath, FakeAnswer::ok(roomPage({room("4")}, true)).heldBack());
    p->loadMoreRooms();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(p->grid()->isLoadingMore());
    const QRect ring = p->grid()->cardRect(3);
    EXPECT_GT(ring.top(), p->grid()->cardRect(2).bottom());
    EXPECT_EQ(ring.center().x(), p->grid()->viewport()->rect().center().x());
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return p->shownRooms().size() == 4; }));
    EXPECT_FALSE(p->grid()->isLoadingMore());
    backend.setAnswer(kPagePath, FakeAnswer::ok(roomPage({room("9")}, false)));
    p->setNoPasswordFilter(true);
    ASSERT_TRUE(loaded(p));
    EXPECT_EQ(backend.last().queryValue("currentPage"), "1");
    EXPECT_EQ(ids(p->shownRooms()), QStringList{"9"});
}

TEST_F(GameRoomsPageTest, PushesChangeTheCardsAndASearchNarrowsThem) {
    backend.setAnswer(kPagePath, FakeAnswer::ok(roomPage({room("1"), room("2")}, false)));
    GameRoomsPage* p = open();
    ASSERT_TRUE(loaded(p));
    WebSocketService& push = WebSocketService::instance();
    Json created = room("5");
    created["title"] = "xAB";
    push.dispatch("game_hall_change", Json{{"type", "createRoom"},
                                           {"gameId", 7},
                                           {"gameRoomItem", created},
                                           {"roomTotal", {{"roomCount", "4"}, {"playerCount", 13}}}});
    EXPECT_EQ(ids(p->shownRooms()), (QStringList{"5", "1", "2"}));
    EXPECT_EQ(p->roomsText(), "4 房间");
    push.dispatch("game_hall_change", Json{{"type", "deleteRoom"}, {"gameId", "7"}, {"gameRoomId", 1}});
    EXPECT_EQ(ids(p->shownRooms()), (QStringList{"5", "2"}));
    EXPECT_EQ(p->shownRooms()[0].title, "xAB");

    p->searchField()->setText(" ab ");
    p->searchRooms();
    ASSERT_TRUE(loaded(p));
    EXPECT_EQ(ids(p->shownRooms()), QStringList{}); // the loaded rooms hold no "ab"
    push.dispatch("game_hall_change",
                  Json{{"type", "createRoom"}, {"gameId", "7"}, {"gameRoomItem", created}});
    EXPECT_EQ(ids(p->shownRooms()), QStringList{"5"});
}

TEST_F(GameRoomsPageTest, AJoinLooksUpVerifiesAndStartsOnlinePlay) {
    backend.setAnswer(kPagePath, FakeAnswer::ok(roomPage({room("1"), room("2", true)}, false)));
    backend.setAnswer(kLookUpPath,
                      FakeAnswer::ok(Json{{"gameRoomId", 1}, {"node", {{"planet", "P"}}}, {"nwid", "nw1"}}));
    backend.setAnswer(kVerifyPath, FakeAnswer::okWithoutBody());
    GameRoomsPage* p = open();
    ASSERT_TRUE(loaded(p));
    online->answer = false;
    pressJoin(p, 0);
    EXPECT_EQ(p->joiningRoomId(), "1");
    EXPECT_TRUE(p->grid()->buttonsOf(0).isEmpty()) << "no second press while joining";
    ASSERT_TRUE(waitUntil([&] { return !online->joins.empty() && !p->joiningRoomId(); }));
    EXPECT_EQ(backend.requestsTo(kLookUpPath)[0].queryValue("roomNo"), "no1");
    EXPECT_EQ(backend.requestsTo(kLookUpPath)[0].queryValue("password"), "null");
    EXPECT_EQ(backend.requestsTo(kVerifyPath)[0].body, R"({"gameRoomId":"1","password":null})");
    EXPECT_EQ(online->joins[0].gameRoomId, "1");
    EXPECT_EQ(online->joins[0].node, (Json{{"planet", "P"}}));
    EXPECT_EQ(online->joins[0].nwid, "nw1");
    EXPECT_FALSE(online->joins[0].forceTcpRelay);
    EXPECT_TRUE(ctx.toasts().errors().isEmpty()) << "加入房间失败 is not shown";

    // A password room: the spinner only until its dialog opens; "取消" leaves the page as it was.
    pressJoin(p, 1);
    ASSERT_TRUE(waitUntil([&] { return host->topModal() != nullptr; }));
    EXPECT_EQ(p->joiningRoomId(), std::nullopt);
    EXPECT_EQ(p->grid()->buttonsOf(1).size(), 1);
    auto* dialog = qobject_cast<PasswordInputDialog*>(host->topModal()->card());
    ASSERT_NE(dialog, nullptr);
    dialog->cancelButton()->click();
    EXPECT_EQ(backend.count(kLookUpPath), 1);
}

TEST_F(GameRoomsPageTest, AClosedRoomsButtonDoesNothing) {
    backend.setAnswer(kPagePath, FakeAnswer::ok(roomPage({room("1", true, false)}, false)));
    GameRoomsPage* p = open();
    ASSERT_TRUE(loaded(p));
    EXPECT_EQ(RoomCard::statusText(p->shownRooms()[0]), "禁止加入");
    EXPECT_TRUE(p->shownRooms()[0].hasPassword());
    pressJoin(p, 0);
    EXPECT_EQ(p->joiningRoomId(), std::nullopt);
    EXPECT_EQ(host->topModal(), nullptr);
}

TEST_F(GameRoomsPageTest, RetryAndAPullLoadTheFirstPageAgain) {
    backend.enqueue(kPagePath, FakeAnswer::envelope(500, "服务繁忙"));
    GameRoomsPage* p = open();
    ASSERT_TRUE(loaded(p));
    EXPECT_EQ(p->view(), GameRoomsPage::View::Failed);
    backend.enqueue(kPagePath, FakeAnswer::ok(roomPage({room("1"), room("2")}, true)));
    p->retryButton()->click();
    ASSERT_TRUE(loaded(p));
    EXPECT_EQ(p->view(), GameRoomsPage::View::Rooms);
    EXPECT_EQ(backend.last().queryValue("currentPage"), "1");
    backend.enqueue(kPagePath, FakeAnswer::ok(roomPage({room("3")}, false)));
    p->loadMoreRooms();
    ASSERT_TRUE(waitUntil([&] { return p->shownRooms().size() == 3; }));

    // The pull itself, on the grid at its top.
    backend.setAnswer(kPagePath, FakeAnswer::ok(roomPage({room("8")}, false)));
    ASSERT_EQ(p->grid()->verticalScrollBar()->value(), 0);
    pullDown(p);
    ASSERT_TRUE(waitUntil([&] { return backend.count(kPagePath) == 4; }));
    EXPECT_EQ(backend.last().queryValue("currentPage"), "1");
    ASSERT_TRUE(loaded(p));
    EXPECT_EQ(ids(p->shownRooms()), QStringList{"8"});
    EXPECT_FALSE(p->pullToRefresh()->isRefreshing());
}
