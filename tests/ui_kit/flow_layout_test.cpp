#include "widgets/flow_layout.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

// A host with `count` fixed 100 x 40 children in a flow 10 apart across, 5 apart down.
struct Flow {
    QWidget host;
    FlowLayout* layout = new FlowLayout(&host, 10, 5);
    QList<QWidget*> items;

    explicit Flow(int count) {
        for (int i = 0; i < count; ++i) {
            auto* w = new QWidget(&host);
            w->setFixedSize(100, 40);
            layout->addWidget(w);
            items.append(w);
        }
    }
    void place(int width) { layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width))); }
};

} // namespace

TEST(FlowLayout, WrapsInOrderWithSpacingAndHeightForWidth) {
    struct Case {
        int count;
        int width;
        int height;
        QList<QPoint> positions;
    };
    const Case cases[] = {
        {0, 300, 0, {}},
        {1, 300, 40, {{0, 0}}},
        // 210 holds two (100 + 10 + 100), not three.
        {5, 210, 130, {{0, 0}, {110, 0}, {0, 45}, {110, 45}, {0, 90}}},
        // Narrower than one item: one per row, never an empty row.
        {3, 50, 130, {{0, 0}, {0, 45}, {0, 90}}},
        {3, 320, 40, {{0, 0}, {110, 0}, {220, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items at width " << c.width);
        Flow flow(c.count);
        EXPECT_TRUE(flow.layout->hasHeightForWidth());
        EXPECT_EQ(flow.layout->heightForWidth(c.width), c.height);
        flow.place(c.width);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(flow.items[i]->geometry().topLeft(), c.positions[i]) << "item " << i;
    }
}

TEST(FlowLayout, CentresEachRowAndSkipsHiddenItemsAndKeepsMargins) {
    Flow flow(3);
    flow.layout->setRowsCentered(true);
    flow.layout->setContentsMargins(5, 7, 5, 3);
    // Inner width 220: two per row; the first row is 210 wide, the second 100.
    flow.place(230);
    EXPECT_EQ(flow.items[0]->geometry().topLeft(), QPoint(10, 7));
    EXPECT_EQ(flow.items[1]->geometry().topLeft(), QPoint(120, 7));
    EXPECT_EQ(flow.items[2]->geometry().topLeft(), QPoint(65, 52));
    EXPECT_EQ(flow.layout->heightForWidth(230), 7 + 85 + 3);

    flow.items[1]->hide();
    flow.place(230);
    EXPECT_EQ(flow.layout->heightForWidth(230), 7 + 40 + 3);
    EXPECT_EQ(flow.items[2]->geometry().topLeft(), QPoint(120, 7));
}
