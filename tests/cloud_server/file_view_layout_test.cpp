// The file views' geometry and click rules without painting: rows, tiles, the note, hit tests and
// the double-click tracker.
#include "pages/cloud_server/server_manage/files/components/file_click_tracker.h"
#include "pages/cloud_server/server_manage/files/components/file_item_model.h"
#include "pages/cloud_server/server_manage/files/components/file_view_layout.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::test;
using namespace std::chrono_literals;

namespace {

QList<FileItem> itemsNamed(int count) {
    QList<FileItem> items;
    for (int i = 0; i < count; ++i) {
        FileItem item;
        item.name = QStringLiteral("f%1").arg(i);
        item.path = u'/' + item.name;
        items << item;
    }
    return items;
}

TEST(FileItemModelTest, ShowsAtMostTwoHundredAndTheNote) {
    const std::tuple<int, int, bool> cases[] = {
        {0, 0, false}, {200, 200, false}, {201, 201, true}, {10'000, 201, true}};
    for (const auto& [count, rows, note] : cases) {
        FileItemModel model;
        model.setItems(itemsNamed(count));
        EXPECT_EQ(model.rowCount(), rows) << count;
        EXPECT_EQ(model.hasNote(), note) << count;
        EXPECT_EQ(model.items().size(), count);
        if (note) {
            EXPECT_TRUE(model.data(model.index(200), FileItemModel::NoteRole).toBool());
            EXPECT_EQ(model.shownItem(200), nullptr);
            EXPECT_NE(model.itemWithPath(QStringLiteral("/f%1").arg(count - 1)), nullptr);
        }
    }
}

TEST(FileViewLayoutTest, ListRowsColumnsNoteAndHits) {
    const FileListLayout list(1200, 200, false);
    EXPECT_EQ(list.rowRect(0), QRect(0, 40, 1200, 40));
    EXPECT_EQ(list.contentHeight(), 40 + 200 * 40);
    EXPECT_TRUE(list.noteRect().isNull());
    const auto columns = list.columns(list.rowRect(1));
    EXPECT_EQ(columns[0], QRect(0, 80, 500, 40));
    EXPECT_EQ(columns[1], QRect(500, 80, 200, 40));
    EXPECT_EQ(columns[2], QRect(700, 80, 200, 40));
    EXPECT_EQ(columns[3], QRect(900, 80, 300, 40));
    EXPECT_FALSE(FileListLayout::isStriped(0));
    EXPECT_TRUE(FileListLayout::isStriped(1));

    const FileListLayout noted(700, 200, true);
    EXPECT_EQ(noted.noteRect(), QRect(0, 8040, 700, 40));
    EXPECT_EQ(noted.contentHeight(), 8080);
    EXPECT_EQ(FileListLayout(700, 3, false).contentHeight(), 600);

    const std::pair<QPoint, int> hits[] = {{{10, 10}, -1},    {{10, 40}, 0},    {{699, 79}, 0}, {{10, 80}, 1},
                                           {{10, 8039}, 199}, {{10, 8041}, -1}, {{700, 50}, -1}};
    for (const auto& [point, row] : hits)
        EXPECT_EQ(noted.rowAt(point), row) << point.x() << "," << point.y();
    EXPECT_EQ(noted.rowsBetween(100, 300), std::make_pair(1, 7));
}

TEST(FileViewLayoutTest, GridFlowAtAFewWidths) {
    // 8 px margins, 80 px tiles 4 px apart: width - 16 + 4 over 84.
    const std::pair<int, int> columns[] = {{50, 1}, {100, 1}, {179, 1}, {180, 2}, {1000, 11}};
    for (const auto& [width, count] : columns)
        EXPECT_EQ(FileGridLayout(width, 10, false).columnCount(), count) << width;

    const FileGridLayout grid(184, 5, false);
    EXPECT_EQ(grid.tileRect(0), QRect(8, 8, 80, 80));
    EXPECT_EQ(grid.tileRect(1), QRect(92, 8, 80, 80));
    EXPECT_EQ(grid.tileRect(2), QRect(8, 96, 80, 80));
    EXPECT_EQ(grid.runCount(), 3);
    EXPECT_EQ(grid.contentHeight(), 600);
    const std::pair<QPoint, int> hits[] = {{{8, 8}, 0},     {{87, 87}, 0}, {{88, 8}, -1},
                                           {{92, 8}, 1},    {{8, 90}, -1}, {{8, 96}, 2},
                                           {{92, 184}, -1}, {{8, 184}, 4}, {{7, 8}, -1}};
    for (const auto& [point, tile] : hits)
        EXPECT_EQ(grid.tileAt(point), tile) << point.x() << "," << point.y();

    const FileGridLayout noted(1000, 200, true); // 11 a run, 19 runs
    EXPECT_EQ(noted.noteRect(), QRect(0, 8 + 19 * 88 - 8 + 8, 1000, 40));
    EXPECT_EQ(noted.contentHeight(), noted.noteRect().bottom() + 1);
    EXPECT_EQ(noted.tilesBetween(0, 100), std::make_pair(0, 22));
}

TEST(FileClickTrackerTest, DoubleClicksOnTheSameEntryWithinTheWindow) {
    struct Step {
        const char* path;
        std::chrono::milliseconds after;
        bool isDouble;
    };
    const std::vector<std::vector<Step>> tables = {
        {{"/a", 0ms, false}, {"/a", 100ms, true}, {"/a", 100ms, false}, {"/a", 100ms, true}},
        {{"/a", 0ms, false}, {"/b", 100ms, false}, {"/a", 100ms, false}},
        {{"/a", 0ms, false}, {"/a", 300ms, false}, {"/a", 299ms, true}},
    };
    for (const auto& table : tables) {
        ManualClock clock;
        FileClickTracker tracker(clock);
        for (const Step& step : table) {
            clock.advance(step.after);
            EXPECT_EQ(tracker.click(QString::fromUtf8(step.path)), step.isDouble) << step.path;
        }
    }
}

} // namespace
