// The member views: latency levels, the relay mark, the latency panel's lines, the invitation
// entry, the owner's buttons, copying an address and the card grid's columns.
#include "games/room_detail_fixture.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/latency_status_tooltip.h"
#include "widgets/game/player_card_view.h"
#include "widgets/game/player_latency.h"
#include "widgets/game/player_list_view.h"
#include "widgets/popup/anchored_popup.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

GameRoomUser member(const QString& id, bool owner = false, std::optional<qint64> latency = 20,
                    bool direct = true, std::optional<QString> ip = QStringLiteral("10.0.0.2")) {
    return GameRoomUser::fromJson(memberJson(id, owner, latency, direct, ip));
}

class PlayerViewsTest : public GamesFixture {
protected:
    PlayerViewsTest() {
        actions.onKick = [this](const QString& id) { kicked << id; };
        actions.onTransferOwnership = [this](const QString& id) { promoted << id; };
        actions.canShowPlayerActions = [this](const GameRoomUser& m) { return viewerOwns && !m.isOwner(); };
        actions.onInvite = [this](const GameRoomUser& owner) { invited << owner.userId; };
    }

    template <class View> View* showView() {
        auto* view = show(new View(model, actions));
        window->resize(900, 600);
        QCoreApplication::processEvents();
        return view;
    }

    RoomMembersModel model;
    PlayerViewActions actions;
    bool viewerOwns = true;
    QStringList kicked, promoted, invited;
};

} // namespace

TEST(PlayerLatency, LevelsCellsAndTheRelayMark) {
    struct Case {
        std::optional<qint64> latency;
        const char* level;
        QColor color;
        const char* cell;
    };
    const Case cases[] = {
        {49, "良好", game_colors::kGood, "49ms"},
        {50, "一般", game_colors::kFair, "50ms"},
        {99, "一般", game_colors::kFair, "99ms"},
        {100, "较差", game_colors::kPoor, "100ms"},
        {std::nullopt, "离线", game_colors::kOffline, "离线"},
        {-1, "离线", game_colors::kOffline, "离线"},
        {-5, "离线", game_colors::kOffline, "离线"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const LatencyLevel level = latencyLevel(c.latency);
        EXPECT_EQ(latencyLevelText(level), QString::fromUtf8(c.level));
        EXPECT_EQ(latencyLevelColor(level), c.color);
        EXPECT_EQ(latencyCellText(c.latency), QString::fromUtf8(c.cell));
    }

    struct Mark {
        bool owner;
        std::optional<qint64> latency;
        bool direct;
        bool shown;
    };
    const Mark marks[] = {
        {false, 40, false, true},
        {false, 40, true, false},
        {true, 40, false, false},
        {false, -1, false, false},
        {false, std::nullopt, false, false},
    };
    for (const Mark& m : marks) {
        SCOPED_TRACE(testing::Message() << m.owner << m.latency.value_or(-99) << m.direct);
        EXPECT_EQ(showsRelayMark(member("2", m.owner, m.latency, m.direct)), m.shown);
    }
}

TEST(PlayerLatency, PanelLines) {
    struct Case {
        std::optional<qint64> latency;
        bool direct;
        bool owner;
        const char* value;
        bool cannotReach;
        bool relayed;
    };
    const Case cases[] = {
        {30, true, false, "30 ms", false, false}, {30, false, false, "30 ms", false, true},
        {30, false, true, "30 ms", false, false}, {-1, false, false, "未连接", true, false},
        {-5, true, false, "未连接", true, false}, {std::nullopt, true, false, "未连接", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.latency.value_or(-99) << c.direct << c.owner);
        const LatencyPanelLines lines = latencyPanelLines(c.latency, c.direct, c.owner);
        EXPECT_EQ(lines.value, QString::fromUtf8(c.value));
        EXPECT_EQ(lines.cannotReach, c.cannotReach);
        EXPECT_EQ(lines.relayed, c.relayed);
        EXPECT_EQ(lines.legend, !c.cannotReach);
        const QStringList shown = LatencyStatusTooltip(lines).texts();
        EXPECT_EQ(shown.contains("当前该玩家无法连接到房主，可能已离线或网络异常，请退出房间后重新加入"),
                  c.cannotReach);
        EXPECT_EQ(shown.contains("当前为中继模式，与房主非直连，可能会导致延迟偏高"), c.relayed);
        EXPECT_EQ(shown.contains("延迟说明："), !c.cannotReach);
    }
}

TEST(PlayerLatency, TheCardGridHasAtLeastOneColumn) {
    EXPECT_EQ(playerCardColumns(0), 1);
    EXPECT_EQ(playerCardColumns(275), 1);
    EXPECT_EQ(playerCardColumns(276), 1);
    EXPECT_EQ(playerCardColumns(551), 1);
    EXPECT_EQ(playerCardColumns(552), 2);
    EXPECT_EQ(playerCardColumns(900), 3);
}

TEST_F(PlayerViewsTest, TheInvitationEntryComesLastAndNeedsAnOwner) {
    auto* cards = showView<PlayerCardView>();
    // No members: only the invitation card.
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(cards->partRect(0, PlayerPart::Invite).isEmpty());
    cards->activate(0, PlayerPart::Invite);
    EXPECT_EQ(ctx.toasts().errors(), QStringList{"未找到房主，无法邀请"});
    EXPECT_TRUE(invited.isEmpty());

    model.setMembers({member("2"), member("7", true)});
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, cards->partRect(2, PlayerPart::Invite).center());
    EXPECT_EQ(invited, QStringList{"7"});
}

TEST_F(PlayerViewsTest, OnlyTheOwnerSeesButtonsAndNeverOnTheOwnersEntry) {
    model.setMembers({member("7", true), member("2")});
    for (PlayerView* view : {static_cast<PlayerView*>(showView<PlayerCardView>()),
                             static_cast<PlayerView*>(showView<PlayerListView>())}) {
        SCOPED_TRACE(view->objectName().toStdString());
        viewerOwns = true;
        EXPECT_TRUE(view->partRect(0, PlayerPart::Kick).isEmpty());
        EXPECT_TRUE(view->partRect(0, PlayerPart::Transfer).isEmpty());
        EXPECT_FALSE(view->partRect(0, PlayerPart::OwnerMark).isEmpty());
        EXPECT_TRUE(view->partRect(1, PlayerPart::OwnerMark).isEmpty());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->partRect(1, PlayerPart::Kick).center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->partRect(1, PlayerPart::Transfer).center());
        viewerOwns = false;
        EXPECT_TRUE(view->partRect(1, PlayerPart::Kick).isEmpty());
    }
    EXPECT_EQ(kicked, (QStringList{"2", "2"}));
    EXPECT_EQ(promoted, (QStringList{"2", "2"}));
}

TEST_F(PlayerViewsTest, AnAddressIsCopiedOnAClickOnlyWhenAssigned) {
    model.setMembers({member("7", true), member("2", false, std::nullopt, true, std::nullopt)});
    auto* list = showView<PlayerListView>();
    QGuiApplication::clipboard()->setText("before");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->partRect(1, PlayerPart::Ip).center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_TRUE(ctx.toasts().all().empty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->partRect(0, PlayerPart::Ip).center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "10.0.0.2");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"IP地址已复制到剪贴板"});
}

TEST_F(PlayerViewsTest, TheLatencyPanelFollowsThePointerAndNewMeasurements) {
    model.setMembers({member("7", true, 0), member("2", false, 40, false)});
    auto* cards = showView<PlayerCardView>();
    // Cards flow left to right and wrap where the width ends.
    EXPECT_EQ(cards->columnCount(), 3);
    EXPECT_EQ(cards->visualRect(model.index(1)).top(), cards->visualRect(model.index(0)).top());

    QTest::mouseMove(cards->viewport(), cards->partRect(1, PlayerPart::Latency).center());
    ASSERT_TRUE(cards->latencyPanel());
    EXPECT_EQ(cards->latencyPanel()->lines().value, "40 ms");
    EXPECT_TRUE(cards->latencyPanel()->lines().relayed);

    model.replaceMember(1, model.member(1).copyWith(-1, false));
    ASSERT_TRUE(cards->latencyPanel());
    EXPECT_TRUE(cards->latencyPanel()->lines().cannotReach);

    QTest::mouseMove(cards->viewport(), cards->partRect(1, PlayerPart::Avatar).center());
    EXPECT_FALSE(cards->latencyPopup()->isOpen());
}
