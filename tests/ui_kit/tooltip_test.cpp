#include "overlay_fixture.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/popup/popup_placement.h"
#include "widgets/popup/rect_tooltip.h"
#include "widgets/popup/tooltip_bubble.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class TooltipTest : public test::OverlayFixture {
protected:
    TooltipTest() {
        below = new QPushButton(QStringLiteral("below"), page.get());
        below->setGeometry(page->rect());
        below->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    CustomTooltip* addTooltip(const QRect& geometry, const QString& message,
                              CustomTooltipOptions options = {}) {
        auto* tip = new CustomTooltip(new QLabel(QStringLiteral("icon")), message, options, page.get());
        tip->setGeometry(geometry);
        tip->show();
        QCoreApplication::processEvents();
        return tip;
    }
    // What the toolkit sends after its hover delay, to the widget under the pointer.
    static void hoverLongEnough(CustomTooltip* tip) {
        QWidget* target = tip->child();
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(target, &help);
    }
    QRect anchorOf(CustomTooltip* tip) const {
        return QRect(tip->mapTo(page.get(), QPoint(0, 0)), tip->size());
    }

    QPushButton* below = nullptr;
};

} // namespace

TEST_F(TooltipTest, ShowsAfterTheHoverDelayOnItsSide) {
    struct Case {
        const char* name;
        QRect geometry;
        CustomTooltipOptions options;
        bool below;
    } cases[] = {
        {"above by default", QRect(300, 300, 40, 24), {}, false},
        {"below when preferred", QRect(300, 300, 40, 24), {true, {0, 16}}, true},
        {"below when no room above", QRect(300, 2, 40, 24), {}, true},
        {"24 px downwards", QRect(300, 300, 40, 24), {true, {0, 24}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomTooltip* tip = addTooltip(c.geometry, QStringLiteral("发送消息"), c.options);
        EXPECT_FALSE(tip->isTooltipShown());
        hoverLongEnough(tip);
        ASSERT_TRUE(tip->isTooltipShown());
        EXPECT_EQ(tip->tooltipBelow(), c.below);
        const QRect box = tip->tooltipBox();
        const QRect anchor = anchorOf(tip);
        const int distance = c.below ? box.top() - (anchor.bottom() + 1) : anchor.top() - (box.bottom() + 1);
        EXPECT_EQ(distance, c.options.offset.y());
        EXPECT_EQ(box.center().x(), anchor.center().x());
        delete tip; // a removed tooltip takes its hint with it
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(host->findChildren<TooltipBubble*>().isEmpty());
    }
}

TEST_F(TooltipTest, MarginsKeepTheHintOffTheWindowEdges) {
    CustomTooltipOptions rightMargin;
    rightMargin.offset = QPoint(-200, 14);
    CustomTooltip* nearRight = addTooltip(QRect(770, 300, 24, 24), QStringLiteral("设置"), rightMargin);
    hoverLongEnough(nearRight);
    EXPECT_EQ(nearRight->tooltipBox().right() + 1, host->width() - 200);
    EXPECT_EQ(anchorOf(nearRight).top() - (nearRight->tooltipBox().bottom() + 1), 14);

    CustomTooltip* nearLeft = addTooltip(QRect(0, 300, 24, 24), QStringLiteral("设置"), rightMargin);
    hoverLongEnough(nearLeft);
    EXPECT_EQ(nearLeft->tooltipBox().left(), 0); // no left margin with a negative x

    CustomTooltip* plain = addTooltip(QRect(776, 300, 24, 24), QStringLiteral("设置"));
    hoverLongEnough(plain);
    EXPECT_EQ(plain->tooltipBox().right() + 1, host->width()); // 0, 16: no margins
}

TEST_F(TooltipTest, HintTakesNoInputAndGoesOnLeaveOrPress) {
    QSignalSpy pressed(below, &QPushButton::clicked);
    CustomTooltip* tip = addTooltip(QRect(300, 300, 40, 24), QStringLiteral("一段提示"));
    hoverLongEnough(tip);
    ASSERT_TRUE(tip->isTooltipShown());
    // A click where the hint is reaches the page beneath it.
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, tip->tooltipBox().center());
    EXPECT_EQ(pressed.count(), 1);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tip, &leave);
    EXPECT_FALSE(tip->isTooltipShown());

    hoverLongEnough(tip);
    QTest::mousePress(tip->child(), Qt::LeftButton);
    EXPECT_FALSE(tip->isTooltipShown());

    tip->setMessage(QString());
    hoverLongEnough(tip); // nothing to say: no hint
    EXPECT_FALSE(tip->isTooltipShown());
}

// The form of painted views: a hint for a rectangle of the view, following the view.
TEST_F(TooltipTest, ARectangleOfAViewCarriesItsOwnHint) {
    auto* view = new QWidget(page.get());
    view->setGeometry(100, 200, 300, 200);
    view->show();
    RectTooltip tip(view, {false, QPoint(0, 16)});
    const QRect cell(40, 60, 42, 42);
    tip.showFor(cell, QStringLiteral("笑脸"));
    ASSERT_TRUE(tip.isShown());
    const QRect anchor = cell.translated(100, 200);
    EXPECT_FALSE(tip.below());
    EXPECT_EQ(anchor.top() - (tip.box().bottom() + 1), 16);
    EXPECT_EQ(tip.box().center().x(), anchor.center().x());

    // Another cell moves it; the view moving carries it along.
    tip.showFor(cell.translated(84, 0), QStringLiteral("哭脸"));
    EXPECT_EQ(tip.message(), QStringLiteral("哭脸"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host->findChildren<TooltipBubble*>().size(), 1);
    view->move(120, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(tip.box().center().x(), cell.translated(84 + 120, 0).center().x());
    view->hide();
    QCoreApplication::processEvents();
    EXPECT_FALSE(tip.isShown());
    tip.showFor(cell, QStringLiteral("笑脸")); // nothing while the view is off screen
    EXPECT_FALSE(tip.isShown());
}
