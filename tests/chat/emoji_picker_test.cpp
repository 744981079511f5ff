#include "support/diag_capture.h"
#include "support/test_context.h"
#include "widgets/chat/emoji_grid_view.h"
#include "widgets/chat/emoji_picker.h"
#include "widgets/chat/emoji_tab_bar.h"
#include "widgets/chat/texts.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/rect_tooltip.h"

#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace orvo {
namespace {

class EmojiPickerTest : public ::testing::Test {
protected:
    QString asset(const QByteArray& json) {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("emoji_%1.json").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
        return path;
    }
    // A picker shown over an overlay, its asset read.
    EmojiPicker* open(const QString& path) {
        page = std::make_unique<QWidget>();
        page->resize(600, 400);
        host = new OverlayHost(page.get());
        auto* picker = new EmojiPicker(EmojiPicker::kDefaultWidth, path, page.get());
        picker->move(20, 20);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return picker;
    }
    static QStringList emojis(const EmojiGridView* page) {
        QStringList out;
        for (const EmojiEntry& e : page->entries())
            out << e.emoji;
        return out;
    }

    test::TestContext ctx;
    QTemporaryDir dir;
    int files = 0;
    std::unique_ptr<QWidget> page;
    OverlayHost* host = nullptr;
};

TEST_F(EmojiPickerTest, ReadsEveryListAndShowsOnlyTheEightCategories) {
    EmojiPicker* picker = open(asset(R"({
        "常用": [{"emoji": "😀", "name": "嘿嘿"}, {"emoji": "", "name": "空"}, {"name": "无表情"},
                 {"emoji": "👍"}, 3, {"emoji": "🎮", "name": "游戏手柄"}],
        "表情": "not a list",
        "动物": [{"emoji": "🐱", "name": "猫脸"}],
        "第九类": [{"emoji": "⭐", "name": "星星"}]
    })"));
    ASSERT_FALSE(picker->isLoading());
    EXPECT_EQ(picker->tabBar()->count(), 8);
    EXPECT_EQ(emojis(picker->page(0)), (QStringList{QStringLiteral("😀"), QStringLiteral("🎮")}));
    EXPECT_TRUE(picker->page(1)->entries().isEmpty()); // "表情" is not a list
    EXPECT_EQ(emojis(picker->page(2)), QStringList{QStringLiteral("🐱")});
    for (int i = 3; i < 8; ++i)
        EXPECT_TRUE(picker->page(i)->entries().isEmpty()); // categories without a key
    // The ninth key is read but shown nowhere.
    EXPECT_TRUE(picker->data().contains(QStringLiteral("第九类")));
    EXPECT_EQ(picker->page(8), nullptr);
    EXPECT_EQ(picker->height(), 6 + EmojiTabBar::kHeight + EmojiPicker::kAreaHeight + 6);
}

TEST_F(EmojiPickerTest, OneClickEmitsTheExactTextOnce) {
    EmojiPicker* picker = open(asset(R"({"常用": [{"emoji": "😀", "name": "嘿嘿"},
        {"emoji": "👨‍👩‍👧", "name": "家庭"}]})"));
    QSignalSpy chosen(picker, &EmojiPicker::emojiSelected);
    EmojiGridView* grid = picker->page(0);
    const QRect cell = grid->cellRect(1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toString(), QStringLiteral("👨‍👩‍👧"));
    // A press that ends outside its cell chooses nothing.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(0).center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(chosen.size(), 1);
}

TEST_F(EmojiPickerTest, CellsLieInCentredLinesAndNameTheirEmojiOnHover) {
    const QStringList twelve =
        QStringLiteral("😀 😃 😄 😁 😆 😅 🤣 😂 🙂 🙃 😉 😊").split(u' ');
    QByteArray json = R"({"符号": [)";
    for (int i = 0; i < twelve.size(); ++i)
        json += QStringLiteral(R"(%1{"emoji": "%2", "name": "第%3个"})")
                    .arg(QLatin1String(i ? "," : ""), twelve[i])
                    .arg(i + 1)
                    .toUtf8();
    json += "]}";
    EmojiPicker* picker = open(asset(json));
    picker->tabBar()->setCurrentIndex(7);
    EmojiGridView* grid = picker->page(7);
    ASSERT_TRUE(grid->isVisible());
    const int columns = grid->columns();
    ASSERT_LT(columns, 12);
    for (int line : {0, 1}) {
        SCOPED_TRACE(line);
        const int first = line * columns;
        const int last = qMin(11, first + columns - 1);
        const QRect a = grid->cellRect(first), b = grid->cellRect(last);
        EXPECT_EQ(a.size(), QSize(42, 42));
        EXPECT_NEAR(a.left(), grid->viewport()->width() - 1 - b.right(), 1); // centred
        if (last > first) {
            EXPECT_EQ(grid->cellRect(first + 1).left() - a.right(), 2); // 1 px apart
        }
        EXPECT_EQ(grid->indexAt(a.center()), first);
    }
    EXPECT_EQ(grid->cellRect(0).top(), 8);
    EXPECT_EQ(grid->cellRect(columns).top() - grid->cellRect(0).bottom(), 2);

    const QRect cell = grid->cellRect(2);
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(grid->viewport(), &help);
    RectTooltip& tip = *grid->tooltip();
    ASSERT_TRUE(tip.isShown());
    EXPECT_EQ(tip.message(), QStringLiteral("第3个"));
    const QRect anchor(grid->viewport()->mapTo(page.get(), cell.topLeft()), cell.size());
    EXPECT_NEAR(tip.box().center().x(), anchor.center().x(), 1);
    const int gap =
        tip.below() ? tip.box().top() - (anchor.bottom() + 1) : anchor.top() - (tip.box().bottom() + 1);
    EXPECT_EQ(gap, EmojiGridView::kTooltipOffset);
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(tip.isShown());
}

TEST_F(EmojiPickerTest, AMissingOrBrokenAssetKeepsTheSpinner) {
    for (const QString& path :
         {QDir(dir.path()).filePath(QStringLiteral("none.json")), asset("[1, 2]"), asset("{broken")}) {
        SCOPED_TRACE(path.toStdString());
        test::DiagCapture diag;
        EmojiPicker* picker = open(path);
        EXPECT_TRUE(picker->isLoading());
        EXPECT_TRUE(picker->spinner()->isVisible());
        EXPECT_TRUE(diag.contains(chat_texts::kLoadEmojiFailed));
    }
}

TEST_F(EmojiPickerTest, TheShippedAssetFillsEveryCategory) {
    EmojiPicker* picker = open(kEmojiDataAsset);
    ASSERT_FALSE(picker->isLoading());
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(chat_texts::kEmojiCategories[i].toStdString());
        EXPECT_GT(picker->page(i)->entries().size(), 10);
    }
}

} // namespace
} // namespace orvo
