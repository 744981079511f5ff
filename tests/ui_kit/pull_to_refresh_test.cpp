#include "support/test_context.h"
#include "widgets/pull_to_refresh.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class PullToRefreshTest : public ::testing::Test {
protected:
    PullToRefreshTest() {
        area.resize(300, 200);
        auto* content = new QWidget;
        content->setFixedSize(280, 2000);
        area.setWidget(content);
        area.show();
        pull = new PullToRefresh(&area);
    }
    // One notch of the wheel away from the user (upwards) at `time` ms.
    void wheel(quint64 time, int notches = 1) {
        QWheelEvent event(QPointF(50, 50), area.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(area.viewport(), &event);
    }
    void mouse(QEvent::Type type, int y, Qt::MouseButtons buttons) {
        const QPointF at(50, y);
        QMouseEvent event(type, at, area.viewport()->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(area.viewport(), &event);
    }

    test::TestContext ctx;
    QScrollArea area;
    PullToRefresh* pull = nullptr;
};

} // namespace

TEST_F(PullToRefreshTest, OneRequestPerPullAtTheTop) {
    QSignalSpy asked(pull, &PullToRefresh::refreshRequested);
    wheel(1000); // one notch is not yet a pull
    EXPECT_EQ(asked.count(), 0);
    wheel(1050);
    wheel(1100);
    wheel(1150);
    EXPECT_EQ(asked.count(), 1); // the same gesture asks once

    // While refreshing the spinner shows and pulls are ignored.
    pull->setRefreshing(true);
    EXPECT_TRUE(pull->indicator()->isVisible());
    wheel(5000, 3);
    EXPECT_EQ(asked.count(), 1);
    pull->setRefreshing(false);
    EXPECT_FALSE(pull->indicator()->isVisible());
    wheel(9000, 2);
    EXPECT_EQ(asked.count(), 2);

    // A press dragged downwards at the top.
    mouse(QEvent::MouseButtonPress, 20, Qt::LeftButton);
    mouse(QEvent::MouseMove, 40, Qt::LeftButton);
    EXPECT_EQ(asked.count(), 2);
    mouse(QEvent::MouseMove, 20 + PullToRefresh::kDragThreshold, Qt::LeftButton);
    mouse(QEvent::MouseMove, 150, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 150, Qt::NoButton);
    EXPECT_EQ(asked.count(), 3);
}

TEST_F(PullToRefreshTest, NothingAwayFromTheTop) {
    QSignalSpy asked(pull, &PullToRefresh::refreshRequested);
    area.verticalScrollBar()->setValue(1000);
    wheel(1000, 2);
    EXPECT_EQ(asked.count(), 0);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    mouse(QEvent::MouseButtonPress, 20, Qt::LeftButton);
    mouse(QEvent::MouseMove, 150, Qt::LeftButton);
    EXPECT_EQ(asked.count(), 0);
}
