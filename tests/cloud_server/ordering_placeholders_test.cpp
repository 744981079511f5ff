// The ordering placeholders: the official packages' grid by width, and the one pulse every shape
// breathes with.
#include "theme/theme_helper.h"
#include "widgets/cloud_server/loading/cycle_card_skeleton.h"
#include "widgets/cloud_server/loading/egg_grid_skeleton.h"
#include "widgets/cloud_server/loading/integration_card_skeleton.h"
#include "widgets/cloud_server/loading/package_card_skeleton.h"
#include "widgets/cloud_server/loading/processor_node_skeleton.h"
#include "widgets/placeholder_animation.h"

#include <QImage>
#include <QVariantAnimation>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

void stepTo(PlaceholderAnimation& pulse, int ms) {
    pulse.animation().setCurrentTime(ms);
}

} // namespace

TEST(OrderingPlaceholders, EggGridColumnsFollowTheWidth) {
    EggGridSkeleton grid(3, QSize(160, 240), 12, 16);
    struct Case {
        int width;
        QList<QRect> cards;
    };
    const Case cases[] = {
        {400, {QRect(0, 0, 194, 240), QRect(206, 0, 194, 240), QRect(0, 256, 194, 240)}},
        {300, {QRect(0, 0, 160, 240), QRect(0, 256, 160, 240), QRect(0, 512, 160, 240)}},
        {120, {QRect(0, 0, 120, 240), QRect(0, 256, 120, 240), QRect(0, 512, 120, 240)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(grid.cardRects(c.width), c.cards);
        EXPECT_EQ(grid.heightForWidth(c.width), c.cards.last().bottom() + 1);
    }
}

TEST(OrderingPlaceholders, PulseExtremes) {
    ProcessorNodeSkeleton nodes(5, QSize(180, 40));
    nodes.resize(400, 40);
    const struct {
        int ms;
        qreal pulse;
    } extremes[] = {{0, 0.6}, {2500, 0.8}};
    for (const auto& e : extremes) {
        SCOPED_TRACE(e.ms);
        stepTo(nodes.pulse(), e.ms);
        EXPECT_NEAR(nodes.pulse().value(), e.pulse, 1e-6);
        EXPECT_NEAR(nodes.chipFillOpacity(), e.pulse - 0.1, 1e-6);
        EXPECT_NEAR(nodes.barOpacity(), e.pulse - 0.3, 1e-6);
        // The chip's fill as painted, away from its outline and its bar.
        QImage image(nodes.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        nodes.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_NEAR(qAlpha(image.pixel(8, 20)), qRound(255 * (e.pulse - 0.1)), 2);
    }

    // Over a whole cycle the pulse stays within its bounds, so the faintest shape (p − 0.5) never
    // falls below 0.1.
    EggGridSkeleton grid(3, QSize(160, 240), 12, 16);
    qreal lowest = 1;
    qreal highest = 0;
    for (int ms = 0; ms <= 5000; ms += 125) {
        stepTo(grid.pulse(), ms);
        lowest = std::min(lowest, grid.pulse().value());
        highest = std::max(highest, grid.pulse().value());
    }
    EXPECT_GE(lowest - 0.5, 0.1 - 1e-9);
    EXPECT_LE(highest, 0.8 + 1e-9);
    EXPECT_EQ(grid.pulse().animation().duration(), 5000);
}

TEST(OrderingPlaceholders, TheVerdictStripIsDarkInEveryTheme) {
    IntegrationCardSkeleton card(232, 216);
    QImage image(card.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    card.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Inside the last strip, left of its bar.
    EXPECT_EQ(QColor(image.pixel(5, 216 - 14)).name(), "#2a2c31");

    // Every placeholder takes the size its creator gives.
    EXPECT_EQ(PackageCardSkeleton(170, 250).size(), QSize(170, 250));
    EXPECT_EQ(CycleCardSkeleton(120, 80).size(), QSize(120, 80));
}
