#include "overlay_fixture.h"
#include "support/run_task.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/popup/context_menu_panel.h"
#include "widgets/popup/context_menu_wrapper.h"
#include "widgets/popup/custom_context_menu.h"
#include "widgets/popup/custom_context_menu_area.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class ContextMenuTest : public test::OverlayFixture {
protected:
    ContextMenuTest() { EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get())); }

    ContextMenuPanel* openMenu() const { return host->findChild<ContextMenuPanel*>(); }
    ModalLayer* layer() const { return host->topModal(); }
    // The menu's box (inside its shadow) in overlay coordinates.
    static QRect boxOf(ContextMenuPanel* menu) {
        const int m = ContextMenuPanel::shadowMargin();
        return QRect(menu->mapTo(menu->window(), QPoint(m, m)), menu->size() - QSize(2 * m, 2 * m));
    }
    QPoint global(QPoint local) const { return page->mapToGlobal(local); }

    std::vector<QString> actions; // what the items did, in order
    ContextMenuBuilder twoItems() {
        return [this](ContextMenuPanel& menu) {
            ContextMenuItem read;
            read.text = QStringLiteral("标为已读");
            read.value = QStringLiteral("read");
            read.onTriggered = [this] { actions.push_back(QStringLiteral("read")); };
            menu.addItem(std::move(read));
            menu.addSeparator();
            ContextMenuItem mute;
            mute.text = QStringLiteral("消息免打扰");
            mute.value = QStringLiteral("mute");
            mute.enabled = false;
            menu.addItem(std::move(mute));
        };
    }
};

} // namespace

TEST_F(ContextMenuTest, OpensAtThePointerAndCompletesWithTheChosenItem) {
    int dismissed = 0;
    ContextMenuOptions options;
    options.onDismiss = [&] { ++dismissed; };
    auto task = showCustomContextMenu(twoItems(), page.get(), global(QPoint(200, 150)), options);
    ContextMenuPanel* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(boxOf(menu).topLeft(), QPoint(200, 150));
    EXPECT_EQ(boxOf(menu).width(), 180);
    EXPECT_EQ(menu->rowRect(0).top() - ContextMenuPanel::shadowMargin(), 6); // 6 px above the items
    EXPECT_EQ(layer()->options().barrierColor.alpha(), 0);

    menu->trigger(2); // disabled: nothing
    EXPECT_FALSE(layer()->isClosing());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->rowRect(0).center());
    EXPECT_EQ(test::runTask(std::move(task)).toString(), "read");
    EXPECT_EQ(actions, std::vector<QString>{QStringLiteral("read")});
    EXPECT_EQ(dismissed, 0); // closed by an item: no onDismiss
}

TEST_F(ContextMenuTest, TapOutsideOrEscDismissesOnce) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape);
        int dismissed = 0;
        ContextMenuOptions options;
        options.onDismiss = [&] { ++dismissed; };
        auto task = showCustomContextMenu(twoItems(), page.get(), global(QPoint(700, 560)), options);
        ContextMenuPanel* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        // Near the bottom right corner it opens to the left of and above the pointer.
        EXPECT_EQ(boxOf(menu).bottomRight() + QPoint(1, 1), QPoint(700, 560));
        if (byEscape)
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, QPoint(60, 60)); // a second tap
        EXPECT_FALSE(test::runTask(std::move(task)).isValid());
        EXPECT_EQ(dismissed, 1);
        EXPECT_TRUE(actions.empty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ContextMenuTest, KeysMoveTheHighlightPastSeparatorsAndChoose) {
    auto task = showCustomContextMenu(
        [](ContextMenuPanel& menu) {
            menu.addItem(QStringLiteral("复制"), nullptr);
            menu.addSeparator();
            ContextMenuItem remove;
            remove.text = QStringLiteral("删除");
            remove.value = 3;
            menu.addItem(std::move(remove));
        },
        page.get(), global(QPoint(100, 100)));
    ContextMenuPanel* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Up); // from nothing to the last item
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(test::runTask(std::move(task)).toInt(), 3);
}

TEST_F(ContextMenuTest, RightClickOnAnAreaOpensItsMenuAtThePointer) {
    int built = 0;
    auto* area = new CustomContextMenuArea(
        new QLabel(QStringLiteral("频道")),
        [&](ContextMenuPanel& menu) {
            ++built;
            menu.addItem(QStringLiteral("标为已读"), nullptr);
        },
        220, page.get());
    area->setGeometry(50, 50, 200, 40);
    area->show();
    QCoreApplication::processEvents();

    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, QPoint(100, 70)); // primary: nothing
    EXPECT_EQ(openMenu(), nullptr);
    QTest::mousePress(page->windowHandle(), Qt::RightButton, {}, QPoint(120, 65));
    ContextMenuPanel* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(boxOf(menu).topLeft(), QPoint(120, 65));
    EXPECT_EQ(boxOf(menu).width(), 220);
    QTest::mouseRelease(page->windowHandle(), Qt::RightButton, {}, QPoint(120, 65));

    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, QPoint(700, 550)); // outside: closes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_TRUE(host->modalLayers().isEmpty());
}

TEST(ContextMenuWrapper, ShowsItsChildUnchanged) {
    auto* child = new QLabel(QStringLiteral("content"));
    ContextMenuWrapper wrapper(child);
    wrapper.resize(300, 200);
    wrapper.show();
    EXPECT_EQ(wrapper.child(), child);
    EXPECT_EQ(child->geometry(), wrapper.rect());
}
