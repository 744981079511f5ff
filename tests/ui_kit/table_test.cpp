#include "support/test_context.h"
#include "utils/load_more_arming.h"
#include "widgets/table/common_table.h"
#include "widgets/table/data_table_widget.h"
#include "widgets/table/table_cell_painter.h"
#include "widgets/table/table_pager.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

QList<TableRow> records(int count) {
    QList<TableRow> rows;
    for (int i = 0; i < count; ++i)
        rows << TableRow{TableCell::plain(QStringLiteral("用户%1").arg(i), 3), TableCell::plain("¥1.00", 2),
                         TableCell::plain(QStringLiteral("2026-01-15 12:00:00"), 2)};
    return rows;
}

TEST(TableLoadMoreArming, AsksOncePerArrivalAtTheEnd) {
    struct Step {
        int position;
        bool asks;
    };
    // maximum 500: the band is 490..500
    const Step steps[] = {{100, false}, {489, false}, {490, true}, {495, false}, {500, false},
                          {493, false}, {300, false}, {500, true}, {480, false}, {491, true}};
    LoadMoreArming arming;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.position);
        EXPECT_EQ(arming.onScroll(s.position, 500), s.asks);
    }
}

class CommonTableTest : public ::testing::Test {
protected:
    CommonTableTest() {
        table.resize(600, 400);
        table.setHeaders({TableCell::heading(QStringLiteral("用户昵称"), 3),
                          TableCell::heading(QStringLiteral("返利金额"), 2),
                          TableCell::heading(QStringLiteral("返利时间"), 2)});
        table.setListHeight(310);
        table.setEmptyText(QStringLiteral("暂无数据"));
        table.show();
    }
    QScrollBar* bar() { return table.listView()->verticalScrollBar(); }
    void layoutNow() {
        table.listView()->doItemsLayout();
        QCoreApplication::processEvents();
    }

    test::TestContext ctx;
    CommonTable table;
};

TEST_F(CommonTableTest, ScrollingToTheEndAsksOnceAndLeavingReArms) {
    table.setRows(records(40));
    layoutNow();
    QSignalSpy more(&table, &CommonTable::loadMore);
    const int max = bar()->maximum();
    ASSERT_GT(max, 100);
    bar()->setValue(max);
    EXPECT_EQ(more.size(), 1);
    bar()->setValue(max - 4);
    bar()->setValue(max);
    bar()->setValue(max - 9);
    EXPECT_EQ(more.size(), 1);
    bar()->setValue(max - 200);
    bar()->setValue(max);
    EXPECT_EQ(more.size(), 2);
}

TEST_F(CommonTableTest, RowsThatFitNeverAsk) {
    table.setRows(records(2));
    layoutNow();
    QSignalSpy more(&table, &CommonTable::loadMore);
    EXPECT_EQ(bar()->maximum(), 0);
    bar()->setValue(bar()->maximum());
    QTest::mouseMove(table.listView()->viewport(), QPoint(50, 50));
    EXPECT_EQ(more.size(), 0);
}

TEST_F(CommonTableTest, TheSpinnerIsTheLastItemAndMovesTheEndAway) {
    table.setRows(records(40));
    layoutNow();
    QSignalSpy more(&table, &CommonTable::loadMore);
    bar()->setValue(bar()->maximum());
    ASSERT_EQ(more.size(), 1);

    table.setLoadingMore(true);
    layoutNow();
    EXPECT_EQ(table.listView()->model()->rowCount(), 41);
    const QRect spinner = table.listView()->visualRect(table.listView()->model()->index(40, 0));
    EXPECT_EQ(spinner.height(), 24 + 2 * 16);
    // The end moved away by the spinner's height: the position is no longer in the band.
    bar()->setValue(bar()->maximum() - 30);
    bar()->setValue(bar()->maximum());
    EXPECT_EQ(more.size(), 2); // the host ignores it while its page loads

    table.setLoadingMore(false);
    EXPECT_EQ(table.listView()->model()->rowCount(), 40);
}

TEST_F(CommonTableTest, MoreRowsKeepTheScrollPosition) {
    table.setRows(records(40));
    layoutNow();
    bar()->setValue(300);
    table.setRows(records(50));
    layoutNow();
    EXPECT_EQ(bar()->value(), 300);
    EXPECT_EQ(table.rows().size(), 50);
    EXPECT_EQ(table.rows()[45][0].text, QStringLiteral("用户45"));
}

TEST_F(CommonTableTest, NoRowsShowTheEmptyTextAndNoList) {
    EXPECT_TRUE(table.isShowingEmptyText());
    EXPECT_FALSE(table.listView()->isVisible());
    EXPECT_EQ(table.emptyText(), QStringLiteral("暂无数据"));
    table.setRows(records(3));
    EXPECT_FALSE(table.isShowingEmptyText());
    EXPECT_TRUE(table.listView()->isVisible());
    EXPECT_EQ(table.listView()->height(), 310);
    table.setRows({});
    EXPECT_TRUE(table.isShowingEmptyText());
}

TEST_F(CommonTableTest, ClickableCellsRunTheirActionAfterTheClick) {
    int clicks = 0;
    TableRow row = records(1)[0];
    TableCell action = TableCell::plain(QStringLiteral("复制"), 1);
    action.onClick = [&] {
        ++clicks;
        table.setRows({}); // a host that rebuilds the table in its action
    };
    row << action;
    table.setRows({row});
    layoutNow();
    const QRect first = table.listView()->visualRect(table.listView()->model()->index(0, 0));
    QTest::mouseClick(table.listView()->viewport(), Qt::LeftButton, {}, QPoint(30, first.center().y()));
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0); // the name cell has no action
    QTest::mouseClick(table.listView()->viewport(), Qt::LeftButton, {},
                      QPoint(first.right() - 30, first.center().y()));
    EXPECT_EQ(clicks, 0); // not yet: after the event
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(table.isShowingEmptyText());
}

TEST(TableCellLayout, FlexWeightsAndFixedWidthsShareTheRow) {
    TableCell fixed = TableCell::plain("x");
    fixed.fixedWidth = 100;
    const QList<QRect> rects = TableCellPainter::layoutRow(
        {TableCell::plain("a", 3), TableCell::plain("b", 1), fixed, TableCell::plain("c", 2)},
        QRect(10, 0, 700, 20));
    ASSERT_EQ(rects.size(), 4);
    EXPECT_EQ(rects[0], QRect(10, 0, 300, 20));
    EXPECT_EQ(rects[1], QRect(310, 0, 100, 20));
    EXPECT_EQ(rects[2], QRect(410, 0, 100, 20));
    EXPECT_EQ(rects[3], QRect(510, 0, 200, 20));
}

TEST(TablePagerTest, EntriesAndChevronsFollowThePages) {
    test::TestContext ctx;
    struct Case {
        int current, total;
        int entries;
        bool previous, next;
    };
    const Case cases[] = {{1, 1, 1, false, false},
                          {1, 0, 0, false, false},
                          {2, 5, 5, true, true},
                          {5, 5, 5, true, false},
                          {1, 3, 3, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 of %2").arg(c.current).arg(c.total).toStdString());
        TablePager pager;
        pager.setPages(c.current, c.total);
        const QList<QAbstractButton*> entries = pager.pageEntries();
        ASSERT_EQ(entries.size(), c.entries);
        for (int i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i]->text(), QString::number(i + 1));
            EXPECT_EQ(entries[i]->isEnabled(), i + 1 != c.current); // the current one is inert
        }
        EXPECT_EQ(pager.previousButton()->isEnabled(), c.previous);
        EXPECT_EQ(pager.nextButton()->isEnabled(), c.next);
    }
}

TEST(TablePagerTest, ClicksAskForPages) {
    test::TestContext ctx;
    TablePager pager;
    pager.setPages(3, 5);
    pager.show();
    QSignalSpy asked(&pager, &TablePager::pageRequested);
    pager.previousButton()->click();
    pager.nextButton()->click();
    pager.pageEntries()[0]->click();
    QTest::mouseClick(pager.pageEntries()[2], Qt::LeftButton); // the current page
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0][0].toInt(), 2);
    EXPECT_EQ(asked[1][0].toInt(), 4);
    EXPECT_EQ(asked[2][0].toInt(), 1);
}

TEST(DataTableWidgetTest, BodyAndPagerFollowRowsAndLoading) {
    test::TestContext ctx;
    DataTableWidget table;
    table.resize(900, 500);
    auto* empty = new QLabel(QStringLiteral("暂无整合包"));
    table.setEmptyWidget(empty);
    table.setColumns({QStringLiteral("整合包名称"), QStringLiteral("点赞数")});
    table.show();
    QSignalSpy pages(&table, &DataTableWidget::pageChanged);

    EXPECT_EQ(table.currentBody(), empty);
    EXPECT_FALSE(table.pager()->isVisible());

    table.setLoading(true);
    EXPECT_EQ(table.currentBody(), table.spinner());
    EXPECT_FALSE(table.pager()->isVisible());

    table.setRows({{TableCell::plain("pack"), TableCell::plain("3")}});
    table.setPages(1, 2);
    EXPECT_EQ(table.currentBody(), table.spinner()); // still loading, but the pager shows
    EXPECT_TRUE(table.pager()->isVisible());

    table.setLoading(false);
    EXPECT_EQ(table.currentBody(), table.tableView());
    table.pager()->nextButton()->click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0][0].toInt(), 2);

    // Columns fill the card's width at least.
    QCoreApplication::processEvents();
    QHeaderView* header = table.tableView()->horizontalHeader();
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1), table.tableView()->viewport()->width());
}

} // namespace

TEST_F(CommonTableTest, AHostPaintedCellRepaintsAlone) {
    QList<QPair<int, int>> painted; // (column, row)
    for (int column : {0, 1})
        table.setCellPainter(
            column,
            [&painted, column](QPainter&, const QRect&, int row, bool) {
                painted.append({column, row});
            },
            40);
    table.setRows(records(6));
    layoutNow();
    table.listView()->viewport()->repaint();
    EXPECT_EQ(table.listView()->visualRect(table.listView()->model()->index(0, 0)).height(), 40 + 2 * 12);
    EXPECT_TRUE(painted.contains(qMakePair(0, 4)) && painted.contains(qMakePair(1, 4))); // on screen
    EXPECT_FALSE(painted.contains(qMakePair(0, 5)));                                     // below it

    painted.clear();
    table.updateCell(2, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(painted, (QList<QPair<int, int>>{{1, 2}}));

    painted.clear();
    table.updateColumn(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(painted, (QList<QPair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}));
}

TEST_F(CommonTableTest, AWiderEndMarginAsksOncePerArrival) {
    table.setEndMargin(200);
    table.setRows(records(60));
    layoutNow();
    QSignalSpy more(&table, &CommonTable::loadMore);
    const int max = bar()->maximum();
    ASSERT_GT(max, 600);
    bar()->setValue(max - 250);
    EXPECT_EQ(more.size(), 0);
    bar()->setValue(max - 190);
    EXPECT_EQ(more.size(), 1);
    bar()->setValue(max - 100);
    bar()->setValue(max);
    EXPECT_EQ(more.size(), 1);
    // A page arrived: the end moved away, and reaching the band again asks again.
    table.setRows(records(80));
    layoutNow();
    bar()->setValue(bar()->maximum() - 150);
    EXPECT_EQ(more.size(), 2);
}
