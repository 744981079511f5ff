// The role row: how its name is painted, its selection and hover fills, the trailing control and taps.
#include "support/test_context.h"
#include "theme/theme_helper.h"
#include "widgets/channel/role_item.h"

#include <QLabel>
#include <QLinearGradient>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace orvo;

TEST(RoleItem, NameStyle) {
    test::TestContext ctx;
    const QColor text = ThemeHelper::textColor();
    struct Case {
        const char* color;
        const char* kind;
        bool gradient;
        QColor solid; // when not a gradient
    };
    const Case cases[] = {
        {"#DEFAULT", "single", false, text},
        {"#DEFAULT", "gradient", false, text},
        {"#3498DBFF", "single", false, QColor(0x34, 0x98, 0xDB)},
        {"#3498DB80", "single", false, QColor(0x34, 0x98, 0xDB, 0x80)}, // alpha last
        {"#3498DB", "", false, QColor(0x34, 0x98, 0xDB)},
        {"3498DB", "single", false, text}, // unreadable: the text colour
        {"#FE8C00FF,#F83600FF", "single", false, text},
        {"#FE8C00FF,#F83600FF", "gradient", true, {}},
        {"#FE8C00FF,#F83600FF,#000000FF", "gradient", false, Qt::white}, // not two: white
        {"#FE8C00FF", "gradient", false, Qt::white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.color) + " " + c.kind);
        const QBrush brush = RoleItem::nameBrush(QString::fromLatin1(c.color), QString::fromLatin1(c.kind));
        if (c.gradient) {
            ASSERT_NE(brush.gradient(), nullptr);
            const QGradientStops stops = brush.gradient()->stops();
            ASSERT_EQ(stops.size(), 2);
            EXPECT_EQ(stops[0].second, QColor(0xFE, 0x8C, 0x00));
            EXPECT_DOUBLE_EQ(stops[1].first, 0.7);
            EXPECT_EQ(stops[1].second, QColor(0xF8, 0x36, 0x00));
        } else {
            EXPECT_EQ(brush.style(), Qt::SolidPattern);
            EXPECT_EQ(brush.color().rgba(), c.solid.rgba());
        }
    }
}

TEST(RoleItem, SelectionHoverTrailingAndTap) {
    test::TestContext ctx;
    auto* trailing = new QLabel(QStringLiteral("x"));
    RoleItem item(QStringLiteral("r1"), QStringLiteral("管理员"), QStringLiteral("#3498DBFF"),
                  QStringLiteral("single"), QStringLiteral("r2"), trailing);
    item.resize(200, item.sizeHint().height());
    item.show();
    EXPECT_FALSE(item.isSelected());
    EXPECT_FALSE(trailing->isVisible());
    EXPECT_EQ(item.sizeHint().height() - int(std::ceil(QFontMetricsF(item.font()).height())),
              16); // 8 above and below

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&item, &enter);
    EXPECT_TRUE(item.isHovered());
    EXPECT_TRUE(trailing->isVisible());
    EXPECT_EQ(trailing->geometry().right(), item.width() - 12 - 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&item, &leave);
    EXPECT_FALSE(item.isHovered());
    EXPECT_FALSE(trailing->isVisible());

    item.setSelectedId(QStringLiteral("r1"));
    EXPECT_TRUE(item.isSelected());
    QSignalSpy tapped(&item, &RoleItem::tapped);
    QTest::mouseClick(&item, Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_EQ(tapped.count(), 1);
    EXPECT_EQ(tapped[0][0].toString(), "r1");
    EXPECT_EQ(tapped[0][1].toString(), "管理员");
}
