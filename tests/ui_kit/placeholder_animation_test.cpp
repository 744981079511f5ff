#include "support/test_context.h"
#include "theme/theme_helper.h"
#include "widgets/placeholder_animation.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QVariantAnimation>
#include <gtest/gtest.h>

namespace orvo {
namespace {

using namespace std::chrono_literals;

// A page that notes where it is repainted.
class Page : public QWidget {
public:
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        painted += event->region();
        QPainter(this).fillRect(rect(), Qt::darkGray);
    }
};

// A placeholder of many blocks, all drawn with one animation.
class Blocks : public QWidget {
public:
    Blocks(QWidget* parent, PlaceholderAnimation::Pulse pulse) : QWidget(parent) {
        animation = new PlaceholderAnimation(this, pulse);
    }
    Blocks(QWidget* parent, PlaceholderAnimation::Shimmer shimmer) : QWidget(parent) {
        animation = new PlaceholderAnimation(this, std::move(shimmer));
    }
    PlaceholderAnimation* animation;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter p(this);
        for (int i = 0; i < 12; ++i)
            p.fillRect(QRect(0, i * 10, width(), 6), QColor(255, 255, 255, qRound(255 * animation->value())));
    }
};

class PlaceholderAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        page.resize(400, 300);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    test::TestContext ctx;
    Page page;
};

TEST_F(PlaceholderAnimationTest, OneAnimationRunsWhileShownAndGoesWithThePlaceholder) {
    auto* blocks = new Blocks(&page, PlaceholderAnimation::Pulse{0.3, 0.9, 1000ms, QEasingCurve::InOutQuad});
    EXPECT_FALSE(blocks->animation->isRunning());
    blocks->setGeometry(50, 50, 200, 120);
    blocks->show();
    EXPECT_EQ(blocks->findChildren<QVariantAnimation*>().size(), 1);
    EXPECT_TRUE(blocks->animation->isRunning());
    blocks->hide();
    EXPECT_FALSE(blocks->animation->isRunning());
    blocks->show();
    EXPECT_TRUE(blocks->animation->isRunning());
    page.hide();
    EXPECT_FALSE(blocks->animation->isRunning());

    QPointer<QVariantAnimation> animation = &blocks->animation->animation();
    delete blocks;
    EXPECT_TRUE(animation.isNull());
}

TEST_F(PlaceholderAnimationTest, APulseRunsBetweenItsBoundsThereAndBack) {
    auto* blocks = new Blocks(&page, PlaceholderAnimation::Pulse{0.3, 0.9, 1000ms, QEasingCurve::InOutQuad});
    QVariantAnimation& animation = blocks->animation->animation();
    struct Step {
        int ms;
        double value;
    } steps[] = {{0, 0.3}, {250, 0.3 + 0.6 * 0.125}, {500, 0.6}, {1000, 0.9}, {1500, 0.6}, {2000, 0.3}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.ms);
        animation.setCurrentTime(step.ms);
        EXPECT_NEAR(blocks->animation->value(), step.value, 1e-6);
    }
}

TEST_F(PlaceholderAnimationTest, AShimmerSweepsOneBandFromTheBaseToTheHighlightColour) {
    auto* blocks = new Blocks(&page, PlaceholderAnimation::Shimmer{1500ms, {}, {}});
    blocks->resize(200, 120);
    EXPECT_EQ(blocks->animation->shimmerBase(), ThemeHelper::shimmerBaseColor());
    EXPECT_EQ(blocks->animation->shimmerHighlight(), ThemeHelper::shimmerHighlightColor());
    QVariantAnimation& animation = blocks->animation->animation();
    auto band = [&] {
        const QBrush brush = blocks->animation->shimmerBrush();
        const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
        EXPECT_EQ(gradient->stops().size(), 3);
        EXPECT_EQ(gradient->stops()[0].second, ThemeHelper::shimmerBaseColor());
        EXPECT_EQ(gradient->stops()[1].second, ThemeHelper::shimmerHighlightColor());
        EXPECT_EQ(gradient->stops()[2].second, ThemeHelper::shimmerBaseColor());
        return (gradient->start().x() + gradient->finalStop().x()) / 2;
    };
    animation.setCurrentTime(0);
    EXPECT_LT(band(), 0); // still left of the placeholder
    animation.setCurrentTime(750);
    EXPECT_NEAR(band(), 100, 1e-6);
    animation.setCurrentTime(1499);
    EXPECT_GT(band(), 200);

    // Colours a placeholder names itself.
    auto* named = new Blocks(&page, PlaceholderAnimation::Shimmer{1500ms, [] { return QColor(Qt::red); },
                                                                  [] { return QColor(Qt::blue); }});
    EXPECT_EQ(named->animation->shimmerBase(), QColor(Qt::red));
    EXPECT_EQ(named->animation->shimmerHighlight(), QColor(Qt::blue));
}

TEST_F(PlaceholderAnimationTest, EachTickRepaintsThePlaceholderAndNothingAroundIt) {
    auto* blocks = new Blocks(&page, PlaceholderAnimation::Pulse{0.0, 1.0, 200ms, QEasingCurve::Linear});
    blocks->setGeometry(50, 50, 200, 120);
    blocks->show();
    QCoreApplication::processEvents();
    page.painted = QRegion();
    const int before = blocks->paints;
    QVariantAnimation& animation = blocks->animation->animation();
    for (int ms : {40, 80, 120}) {
        animation.setCurrentTime(ms);
        QCoreApplication::processEvents();
    }
    EXPECT_GE(blocks->paints, before + 3);
    // What lies under the placeholder is drawn again beneath it; the page around it never is.
    EXPECT_TRUE(page.painted.subtracted(QRegion(blocks->geometry())).isEmpty());
}

} // namespace
} // namespace orvo
