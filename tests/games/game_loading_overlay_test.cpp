// The progress overlay of a join: its layer is closed once and by its own identity, its cancel
// runs once and only while it is open, and its percentage follows the join's progress.
#include "providers/game_room_provider.h"
#include "services/game/join_progress.h"
#include "services/game/texts.h"
#include "support/run_task.h"
#include "ui_kit/overlay_fixture.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/game/game_loading_page.h"
#include "widgets/game/overlay_online_play_screen.h"
#include "widgets/overlay/modal_layer.h"

#include <QAbstractButton>
#include <QSignalSpy>

using namespace orvo;
using namespace orvo::test;

class GameLoadingOverlayTest : public OverlayFixture {
protected:
    GameLoadingOverlayTest() { host->registerIn(ctx.context()); }

    int openLayers() const {
        int open = 0;
        for (ModalLayer* layer : host->modalLayers())
            open += layer->isClosing() ? 0 : 1;
        return open;
    }

    JoinProgress progress;
    OverlayOnlinePlayScreen screen{progress};
    int cancels = 0;
};

TEST_F(GameLoadingOverlayTest, ClosingTwiceClosesOnlyTheOverlayAndNothingAboveIt) {
    progress.updateGameLoadingMessage(QStringLiteral("old"), 0.7);
    screen.showGameLoadingPage([&] { ++cancels; });
    ASSERT_NE(screen.loadingPage(), nullptr);
    EXPECT_EQ(screen.loadingPage()->message(), texts::kJoinProgressInitial);
    EXPECT_EQ(progress.currentLoadingProgress(), 0.0);
    // A tap on the barrier leaves it open.
    EXPECT_FALSE(host->topModal()->dismiss());
    ConfirmDialog::open(nullptr, QStringLiteral("存在房间提示"), QStringLiteral("above"));
    ASSERT_EQ(openLayers(), 2);

    QPointer<GameLoadingPage> page = screen.loadingPage();
    screen.closeGameLoadingPage();
    screen.closeGameLoadingPage();
    EXPECT_EQ(openLayers(), 1);
    EXPECT_NE(qobject_cast<ConfirmDialog*>(host->topModal()->card()), nullptr) << "the dialog above stays";
    // A cancel that arrives after the close does nothing.
    if (page)
        emit page->cancelRequested();
    EXPECT_EQ(cancels, 0);
}

TEST_F(GameLoadingOverlayTest, CancelRunsOnceAndClosesTheOverlay) {
    screen.showGameLoadingPage([&] { ++cancels; });
    auto* button = qobject_cast<QAbstractButton*>(screen.loadingPage()->cancelButton());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("取消加载"));
    button->click();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(openLayers(), 0);
    EXPECT_FALSE(screen.isGameLoadingPageOpen());
    screen.closeGameLoadingPage();
    EXPECT_EQ(cancels, 1);

    // The next overlay opens afresh.
    screen.showGameLoadingPage([&] { ++cancels; });
    EXPECT_TRUE(screen.isGameLoadingPageOpen());
    qobject_cast<QAbstractButton*>(screen.loadingPage()->cancelButton())->click();
    EXPECT_EQ(cancels, 2);
}

TEST_F(GameLoadingOverlayTest, ThePercentageFollowsTheProgressAndRisesWhileItIsZero) {
    screen.showGameLoadingPage({});
    GameLoadingPage* page = screen.loadingPage();
    ASSERT_TRUE(waitUntil([&] { return page->shownProgress() > 0.0; }));
    EXPECT_LE(page->shownProgress(), 0.92);

    const struct {
        double progress;
        const char* shown;
    } cases[] = {{0.05, "5%"}, {0.5, "50%"}, {0.999, "99%"}, {1.0, "100%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        progress.updateGameLoadingMessage(QStringLiteral("step"), c.progress);
        EXPECT_EQ(page->percentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(page->message(), QStringLiteral("step"));
    }
}

TEST(GameRoomProviderTest, SetAndClearNotifyAndKeepTheRoom) {
    GameRoomProvider room;
    QSignalSpy changed(&room, &Notifier::changed);
    room.setRoomState(QStringLiteral("r-1"));
    EXPECT_TRUE(room.isInRoom());
    EXPECT_EQ(room.roomId(), QStringLiteral("r-1"));
    room.clearRoomState();
    EXPECT_FALSE(room.isInRoom());
    EXPECT_FALSE(room.roomId());
    EXPECT_EQ(changed.count(), 2);
}
