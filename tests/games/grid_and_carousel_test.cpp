#include "widgets/game/carousel_autoplay.h"
#include "widgets/game/carousel_rules.h"
#include "widgets/game/game_carousel.h"
#include "widgets/responsive_grid_layout.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace orvo;

namespace {

TEST(ResponsiveGrid, ColumnsFollowTheWidthInBothModes) {
    const struct {
        int width;
        int largest; // columns with a largest tile of 200 and gaps of 10
        int smallest;
    } cases[] = {
        {0, 1, 1},   {-5, 1, 1},  {150, 1, 1}, {209, 1, 1}, {210, 1, 1},
        {211, 2, 1}, {419, 2, 1}, {420, 2, 2}, {421, 3, 2}, {1168, 6, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ResponsiveGridLayout::columnsForLargestTile(c.width, 200, 10), c.largest);
        EXPECT_EQ(ResponsiveGridLayout::columnsForSmallestTile(c.width, 200, 10), c.smallest);
    }
}

TEST(ResponsiveGrid, FixedColumnsKeepTheirCountAtAnyWidth) {
    QWidget host;
    auto* grid = new ResponsiveGridLayout(ResponsiveGridLayout::Mode::FixedColumns, 15, &host);
    grid->setHorizontalGap(4);
    grid->setVerticalGap(4);
    for (int i = 0; i < 20; ++i) {
        auto* swatch = new QWidget(&host);
        swatch->setFixedSize(14, 14);
        grid->addWidget(swatch);
    }
    for (const int width : {0, 100, 326, 1000})
        EXPECT_EQ(grid->columnCount(width), 15) << width;
    // 326 = 15 tiles of 18 and 14 gaps of 4; twenty tiles take two square rows.
    EXPECT_NEAR(grid->tileSize(326).width(), 18, 1e-9);
    EXPECT_EQ(grid->heightForWidth(326), 18 + 4 + 18);
    EXPECT_EQ(grid->sizeHint().width(), 15 * 14 + 14 * 4);
}

TEST(ResponsiveGrid, TilesShareTheWidthKeepTheirProportionAndSkipHiddenWidgets) {
    QWidget host;
    auto* grid = new ResponsiveGridLayout(ResponsiveGridLayout::Mode::SmallestTile, 200, &host);
    grid->setContentsMargins(16, 10, 16, 32);
    grid->setAspectRatio(0.78);
    grid->setTileOutset(QMargins(10, 10, 10, 10));
    QList<QWidget*> tiles;
    for (int i = 0; i < 4; ++i) {
        tiles << new QWidget(&host);
        grid->addWidget(tiles.back());
    }
    tiles[1]->hide();
    // 652 inside the margins: three columns of (652 - 20) / 3 = 210.67.
    host.resize(684, 1000);
    grid->setGeometry(QRect(0, 0, 684, 1000));
    EXPECT_EQ(grid->columnCount(684), 3);
    const QSizeF tile = grid->tileSize(684);
    EXPECT_NEAR(tile.width(), 632.0 / 3, 1e-9);
    EXPECT_NEAR(tile.height(), tile.width() / 0.78, 1e-9);
    // The hidden tile takes no place: the third widget sits in the second column.
    EXPECT_EQ(tiles[2]->geometry().left(), qRound(16 + tile.width() + 10) - 10);
    EXPECT_EQ(tiles[0]->geometry().top(), 0);
    EXPECT_EQ(tiles[0]->geometry().width(), qRound(tile.width()) + 20);
    EXPECT_EQ(grid->heightForWidth(684), 10 + 32 + int(std::ceil(tile.height())));
    // One tile wider than the room: one column as wide as the room.
    EXPECT_EQ(grid->columnCount(100), 1);
    EXPECT_NEAR(grid->tileSize(100).width(), 68, 1e-9);
    EXPECT_EQ(grid->tileSize(0).width(), 0);
}

TEST(CarouselRules, IndicesWrapBothWays) {
    const struct {
        qint64 index;
        int count;
        int expected;
    } cases[] = {{0, 3, 0},  {2, 3, 2},  {3, 3, 0}, {7, 3, 1}, {-1, 3, 2},
                 {-3, 3, 0}, {-4, 3, 2}, {5, 1, 0}, {4, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(carousel::wrapIndex(c.index, c.count), c.expected) << c.index << " of " << c.count;
}

TEST(CarouselRules, SlidesShrinkByTheirDistance) {
    EXPECT_DOUBLE_EQ(carousel::slideScale(0), 1.0);
    const qreal half = carousel::slideScale(0.5);
    EXPECT_DOUBLE_EQ(carousel::slideScale(-0.5), half);
    EXPECT_LT(half, 1.0);
    // Ease-out of 0.85: above the linear value.
    EXPECT_GT(half, 0.85);
    EXPECT_LT(carousel::slideScale(1.0), half);
    EXPECT_DOUBLE_EQ(carousel::slideScale(4.0), 0.0);
    EXPECT_DOUBLE_EQ(carousel::slideScale(10.0), 0.0);
}

TEST(CarouselRules, ADragSettlesOnTheNextSlideOnceItWentAFifth) {
    EXPECT_EQ(carousel::settleTarget(2, 2.1), 2);
    EXPECT_EQ(carousel::settleTarget(2, 2.25), 3);
    EXPECT_EQ(carousel::settleTarget(2, 1.9), 2);
    EXPECT_EQ(carousel::settleTarget(2, 1.7), 1);
    EXPECT_EQ(carousel::settleTarget(2, 4.4), 4);
    EXPECT_EQ(carousel::settleTarget(0, -0.3), -1);
}

TEST(CarouselAutoplay, TicksAreSkippedWhileHiddenOrPressedAndReleaseRestartsThePeriod) {
    bool shown = true;
    CarouselAutoplay autoplay(std::chrono::milliseconds(3000), [&] { return shown; });
    QSignalSpy advances(&autoplay, &CarouselAutoplay::advance);
    autoplay.start();
    EXPECT_TRUE(autoplay.isTicking());
    EXPECT_EQ(autoplay.timer().interval(), 3000);
    autoplay.tick();
    EXPECT_EQ(advances.size(), 1);
    shown = false;
    autoplay.tick();
    EXPECT_EQ(advances.size(), 1);
    EXPECT_TRUE(autoplay.isTicking()); // the period goes on while hidden
    shown = true;

    autoplay.press();
    EXPECT_FALSE(autoplay.isTicking());
    autoplay.tick();
    EXPECT_EQ(advances.size(), 1);
    autoplay.release();
    EXPECT_TRUE(autoplay.isTicking());
    EXPECT_EQ(autoplay.timer().interval(), 3000);
    autoplay.tick();
    EXPECT_EQ(advances.size(), 2);
}

class GameCarouselTest : public ::testing::Test {
protected:
    void SetUp() override {
        QList<CarouselGameItem> slides;
        for (int i = 0; i < 3; ++i)
            slides.append({QString::number(i), QStringLiteral("游戏%1").arg(i), QStringLiteral("s"),
                           QString(), QStringLiteral("c%1").arg(i)});
        carousel = std::make_unique<GameCarousel>(
            slides, [this](const QString& id, const QString& title, const QString& classId) {
                opened << QStringList{id, title, classId};
            });
        carousel->resize(700, 300);
        carousel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(carousel.get()));
    }

    void finishAnimation() {
        QVariantAnimation& a = carousel->slideAnimation();
        a.setCurrentTime(a.duration());
    }

    std::unique_ptr<GameCarousel> carousel;
    QList<QStringList> opened;
};

TEST_F(GameCarouselTest, AdvancesWithTheAutoplayAndWrapsAround) {
    EXPECT_TRUE(carousel->autoplay().isTicking());
    for (int expected : {1, 2, 0, 1}) {
        carousel->autoplay().tick();
        EXPECT_EQ(carousel->slideAnimation().state(), QAbstractAnimation::Running);
        EXPECT_EQ(carousel->slideAnimation().duration(), GameCarousel::kSlideMs);
        finishAnimation();
        EXPECT_EQ(carousel->currentIndex(), expected);
        EXPECT_LT(carousel->position(), 3); // kept small however long it runs
    }
    carousel->hide();
    carousel->autoplay().tick();
    EXPECT_NE(carousel->slideAnimation().state(), QAbstractAnimation::Running);
}

TEST_F(GameCarouselTest, ADragHoldsTheAdvanceAndSettlesOnANeighbour) {
    QTest::mousePress(carousel.get(), Qt::LeftButton, {}, QPoint(400, 100));
    EXPECT_TRUE(carousel->autoplay().isPaused());
    EXPECT_FALSE(carousel->autoplay().isTicking());
    QMouseEvent move(QEvent::MouseMove, QPointF(250, 100), carousel->mapToGlobal(QPointF(250, 100)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(carousel.get(), &move);
    EXPECT_TRUE(carousel->isDragging());
    EXPECT_NEAR(carousel->position(), 150.0 / 700, 1e-9);
    QTest::mouseRelease(carousel.get(), Qt::LeftButton, {}, QPoint(250, 100));
    EXPECT_TRUE(carousel->autoplay().isTicking());
    finishAnimation();
    EXPECT_EQ(carousel->currentIndex(), 1);
    EXPECT_TRUE(opened.isEmpty()); // a drag is no click

    // Backwards past the first slide: the last one.
    QTest::mousePress(carousel.get(), Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent back(QEvent::MouseMove, QPointF(600, 100), carousel->mapToGlobal(QPointF(600, 100)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(carousel.get(), &back);
    QTest::mouseRelease(carousel.get(), Qt::LeftButton, {}, QPoint(600, 100));
    finishAnimation();
    EXPECT_EQ(carousel->currentIndex(), 0);
    QTest::mousePress(carousel.get(), Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent again(QEvent::MouseMove, QPointF(400, 100), carousel->mapToGlobal(QPointF(400, 100)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(carousel.get(), &again);
    QTest::mouseRelease(carousel.get(), Qt::LeftButton, {}, QPoint(400, 100));
    finishAnimation();
    EXPECT_EQ(carousel->currentIndex(), 2);
}

TEST_F(GameCarouselTest, OnlyTheRoomsButtonActs) {
    QTest::mouseClick(carousel.get(), Qt::LeftButton, {}, QPoint(350, 60));
    EXPECT_TRUE(opened.isEmpty());
    carousel->autoplay().tick();
    finishAnimation();
    const QPoint button = carousel->roomsButtonRect().center().toPoint();
    QTest::mouseClick(carousel.get(), Qt::LeftButton, {}, button);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], (QStringList{"1", "游戏1", "c1"}));
}

TEST(GameCarouselEmpty, ShowsNothingAndNeverAdvances) {
    GameCarousel empty({}, {});
    EXPECT_FALSE(empty.autoplay().isTicking());
    empty.next();
    EXPECT_NE(empty.slideAnimation().state(), QAbstractAnimation::Running);
    EXPECT_TRUE(empty.roomsButtonRect().isEmpty());
}

} // namespace
