#include "support/run_task.h"
#include "support/test_context.h"
#include "widgets/drag_list/custom_drag_and_drop_list_expansion.h"
#include "widgets/drag_list/custom_programmatic_expansion_tile.h"
#include "widgets/drag_list/drag_and_drop_lists.h"
#include "widgets/drag_list/drag_list_end_target.h"
#include "widgets/drag_list/drag_list_entry.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace orvo;
using namespace std::chrono_literals;

namespace {

// What the caller of one section heard.
struct Heard {
    QList<bool> expanded;
    int adds = 0;
    QList<DragListPointerDown> menus;
};

class DragListTest : public ::testing::Test {
protected:
    DragListTest() {
        lists.resize(320, 700);
        lists.show();
    }

    std::shared_ptr<CustomDragAndDropListExpansion>
    section(const QString& name, QStringList entries, bool open, std::chrono::milliseconds delay = 10s) {
        CustomDragAndDropListExpansion::Options o;
        o.header = [name] { return new QLabel(name); };
        for (const QString& e : entries)
            o.items << DragListItem{e, [e] { return new QLabel(e); }, true};
        o.emptyContent = [] { return new QLabel(QStringLiteral("该分组暂无频道")); };
        o.startExpanded = open;
        o.sectionColor = QColor(0x36, 0x39, 0x3f);
        o.sectionKey = name;
        o.sectionDraggable = true;
        Heard* heard = &this->heard[name];
        o.onExpandedChanged = [heard](bool v) { heard->expanded << v; };
        o.onAdd = [heard] { ++heard->adds; };
        o.showAdd = true;
        o.onContextMenu = [heard](const DragListPointerDown& d) { heard->menus << d; };
        o.expansionDelay = delay;
        return std::make_shared<CustomDragAndDropListExpansion>(std::move(o));
    }
    void setSections(std::vector<std::shared_ptr<CustomDragAndDropListExpansion>> list) {
        std::vector<std::shared_ptr<DragListSection>> sections(list.begin(), list.end());
        lists.setSections(std::move(sections));
        QCoreApplication::processEvents();
    }
    QStringList keys(int s) const {
        QStringList out;
        for (const DragListItem& i : lists.sections()[s]->items())
            out << i.key;
        return out;
    }
    template <class T> QList<T*> widgetsIn(int s) const { return lists.sectionWidget(s)->findChildren<T*>(); }
    DragListEntry* entry(int s, int i) const {
        for (DragListEntry* e : widgetsIn<DragListEntry>(s))
            if (e->itemIndex() == i)
                return e;
        return nullptr;
    }

    // A drag over `target` at `pos`, let go there when `drop`; whether the drop was taken.
    static bool dragOnto(QWidget* target, QPoint pos, QMimeData* mime, bool drop = true) {
        std::unique_ptr<QMimeData> owned(mime);
        // As the window sends them: the enter, at once a move, then the drop or the leave.
        QDragEnterEvent enter(pos, Qt::MoveAction, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(pos, Qt::MoveAction, mime, Qt::LeftButton, {});
        move.setAccepted(enter.isAccepted());
        QCoreApplication::sendEvent(target, &move);
        if (!drop) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(target, &leave);
            return move.isAccepted();
        }
        QDropEvent dropEvent(pos, Qt::MoveAction, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &dropEvent);
        return move.isAccepted() && dropEvent.isAccepted();
    }
    static QPoint lowerHalf(QWidget* w) { return {w->width() / 2, w->height() - 2}; }
    static QPoint upperHalf(QWidget* w) { return {w->width() / 2, 1}; }

    test::TestContext ctx;
    DragAndDropLists lists;
    QHash<QString, Heard> heard;
};

TEST_F(DragListTest, HoldingAnEntryOverAClosedSectionOpensItAfterTheDelay) {
    auto a = section("A", {"a1", "a2"}, true);
    auto b = section("B", {"b1"}, false, 5ms);
    setSections({a, b});
    QWidget* closed = lists.sectionWidget(1);
    EXPECT_TRUE(widgetsIn<DragListEntry>(1).isEmpty()); // a closed section builds no entries

    // Leaving before the delay leaves it closed.
    EXPECT_FALSE(dragOnto(closed, {10, 10}, lists.itemMime(0, 0), false));
    EXPECT_FALSE(b->isExpansionTimerActive());
    QTest::qWait(20);
    EXPECT_FALSE(b->isExpanded());

    // Held there: it opens and the caller hears true.
    auto* mime = lists.itemMime(0, 0);
    QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, mime, Qt::LeftButton, {});
    QCoreApplication::sendEvent(closed, &enter);
    QDragMoveEvent move(QPoint(10, 10), Qt::MoveAction, mime, Qt::LeftButton, {});
    move.setAccepted(enter.isAccepted());
    QCoreApplication::sendEvent(closed, &move);
    EXPECT_FALSE(move.isAccepted()); // nothing lands on a closed section
    EXPECT_TRUE(b->isExpansionTimerActive());
    EXPECT_TRUE(test::waitUntil([&] { return b->isExpanded(); }));
    EXPECT_EQ(heard["B"].expanded, QList<bool>{true});
    EXPECT_TRUE(b->tile()->isExpanded());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(closed, &leave);
    delete mime;
}

TEST_F(DragListTest, TheHoverTimerIsReplacedByANewHoverAndStoppedOnLeave) {
    auto b = section("B", {"b1"}, false);
    setSections({section("A", {"a1"}, true), b});
    b->startExpansionTimer();
    EXPECT_TRUE(b->isExpansionTimerActive());
    b->startExpansionTimer();
    b->stopExpansionTimer();
    EXPECT_FALSE(b->isExpansionTimerActive());
    EXPECT_FALSE(b->isExpanded());
}

TEST_F(DragListTest, RefusedDrops) {
    auto a = section("A", {"a1", "a2"}, true);
    auto b = section("B", {"b1"}, false);
    setSections({a, b});
    DragAndDropLists other;
    other.setSections({section("X", {"x1"}, true)});
    QSignalSpy moved(&lists, &DragAndDropLists::itemReordered);

    // An entry let go over a closed section, before it opened.
    EXPECT_FALSE(dragOnto(lists.sectionWidget(1), {10, 10}, lists.itemMime(0, 0)));
    EXPECT_FALSE(b->isExpansionTimerActive());
    // An entry of another list.
    EXPECT_FALSE(dragOnto(entry(0, 1), lowerHalf(entry(0, 1)), other.itemMime(0, 0)));
    // Text from another program.
    auto* text = new QMimeData;
    text->setText(QStringLiteral("a1"));
    EXPECT_FALSE(dragOnto(entry(0, 1), lowerHalf(entry(0, 1)), text));
    // A payload naming an entry that does not exist.
    EXPECT_FALSE(dragOnto(entry(0, 1), lowerHalf(entry(0, 1)), lists.itemMime(0, 7)));
    // An entry over the header of an open section.
    EXPECT_FALSE(dragOnto(a->tile()->headerRow(), {5, 5}, lists.itemMime(0, 0)));

    EXPECT_EQ(moved.size(), 0);
    EXPECT_EQ(keys(0), (QStringList{"a1", "a2"}));
    EXPECT_EQ(keys(1), (QStringList{"b1"}));
}

TEST_F(DragListTest, ADraggedSectionDoesNotOpenAClosedOneAndLandsBesideIt) {
    auto a = section("A", {"a1"}, true);
    auto b = section("B", {"b1"}, false, 1ms);
    auto c = section("C", {}, false);
    setSections({a, b, c});
    QSignalSpy sections(&lists, &DragAndDropLists::sectionReordered);
    QWidget* closed = lists.sectionWidget(1);
    EXPECT_TRUE(dragOnto(closed, lowerHalf(closed), lists.sectionMime(0)));
    EXPECT_FALSE(b->isExpansionTimerActive());
    EXPECT_FALSE(b->isExpanded());
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections[0][0].toInt(), 0);
    EXPECT_EQ(sections[0][1].toInt(), 1);
    EXPECT_EQ(lists.sections()[0].get(), b.get());
    EXPECT_EQ(lists.sections()[1].get(), a.get());
}

TEST_F(DragListTest, DropsMoveEntriesAndReportFinalIndexes) {
    auto a = section("A", {"a1", "a2", "a3"}, true);
    auto b = section("B", {"b1"}, true);
    setSections({a, b});
    QSignalSpy moved(&lists, &DragAndDropLists::itemReordered);

    // a1 after a3, within the section: it ends last.
    EXPECT_TRUE(dragOnto(entry(0, 2), lowerHalf(entry(0, 2)), lists.itemMime(0, 0)));
    EXPECT_EQ(keys(0), (QStringList{"a2", "a3", "a1"}));
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0], (QList<QVariant>{0, 0, 2, 0}));
    QCoreApplication::processEvents(); // the sections are built again after the event

    // a3 before b1, into the other section.
    EXPECT_TRUE(dragOnto(entry(1, 0), upperHalf(entry(1, 0)), lists.itemMime(0, 1)));
    EXPECT_EQ(keys(0), (QStringList{"a2", "a1"}));
    EXPECT_EQ(keys(1), (QStringList{"a3", "b1"}));
    EXPECT_EQ(moved[1], (QList<QVariant>{1, 0, 0, 1}));
    QCoreApplication::processEvents();

    // Onto itself: nothing.
    EXPECT_TRUE(dragOnto(entry(0, 0), upperHalf(entry(0, 0)), lists.itemMime(0, 0)));
    EXPECT_EQ(moved.size(), 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(widgetsIn<DragListEntry>(1).size(), 2); // rebuilt with the moved entry
}

TEST_F(DragListTest, AnEmptySectionShowsItsEmptyContentAndTakesEntriesAtItsEnd) {
    auto a = section("A", {"a1"}, true);
    auto empty = section("E", {}, true);
    setSections({a, empty});
    const QList<QLabel*> labels = widgetsIn<QLabel>(1);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* l) { return l->text() == QStringLiteral("该分组暂无频道"); }));
    const QList<DragListEndTarget*> ends = widgetsIn<DragListEndTarget>(1);
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends[0]->height(), 10);
    QSignalSpy moved(&lists, &DragAndDropLists::itemReordered);
    EXPECT_TRUE(dragOnto(ends[0], {5, 5}, lists.itemMime(0, 0)));
    EXPECT_EQ(keys(1), QStringList{"a1"});
    EXPECT_EQ(moved[0], (QList<QVariant>{0, 0, 0, 1}));
}

TEST_F(DragListTest, TheAddButtonShowsOnHoverAndDoesNotToggle) {
    auto a = section("A", {"a1"}, false);
    setSections({a});
    CustomProgrammaticExpansionTile* tile = a->tile();
    tile->setHovered(false); // wherever the pointer of the test platform is
    EXPECT_FALSE(tile->addButton()->isVisible());
    tile->setHovered(true);
    EXPECT_TRUE(tile->addButton()->isVisible());
    tile->addButton()->click();
    EXPECT_EQ(heard["A"].adds, 1);
    EXPECT_FALSE(tile->isExpanded());
    tile->setHovered(false);
    EXPECT_FALSE(tile->addButton()->isVisible());

    auto quiet = section("Q", {"q1"}, false);
    setSections({quiet});
    // Sections without the right to add never show it.
    CustomDragAndDropListExpansion::Options o;
    o.sectionKey = QStringLiteral("N");
    o.showAdd = false;
    auto none = std::make_shared<CustomDragAndDropListExpansion>(std::move(o));
    lists.setSections({none});
    none->tile()->setHovered(true);
    EXPECT_FALSE(none->tile()->addButton()->isVisible());
}

TEST_F(DragListTest, HeaderClicksToggleAndEveryChangeIsReported) {
    auto a = section("A", {"a1"}, false);
    setSections({a});
    QWidget* header = a->tile()->headerRow();
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(40, header->height() / 2));
    EXPECT_TRUE(a->isExpanded());
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(40, header->height() / 2));
    EXPECT_FALSE(a->isExpanded());
    EXPECT_EQ(heard["A"].expanded, (QList<bool>{true, false}));
    EXPECT_EQ(lists.stateStore().read(QStringLiteral("A")), std::optional<bool>(false));
}

TEST_F(DragListTest, SecondaryPressesAnywhereOnTheSectionOpenTheMenu) {
    auto a = section("A", {"a1"}, true);
    setSections({a});
    QWidget* header = a->tile()->headerRow();
    QTest::mouseClick(header, Qt::RightButton, {}, QPoint(40, 8));
    ASSERT_EQ(heard["A"].menus.size(), 1);
    EXPECT_EQ(heard["A"].menus[0].windowPos, header->mapTo(header->window(), QPoint(40, 8)));
    EXPECT_EQ(heard["A"].menus[0].globalPos, header->mapToGlobal(QPoint(40, 8)));
    EXPECT_TRUE(a->isExpanded()); // a secondary press does not toggle

    QLabel* label = entry(0, 0)->findChild<QLabel*>();
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(heard["A"].menus.size(), 2);
}

TEST_F(DragListTest, ARememberedStateWinsAndIsReportedAfterTheFirstFrame) {
    lists.stateStore().write(QStringLiteral("A"), true);
    auto a = section("A", {"a1"}, false);
    std::vector<std::shared_ptr<DragListSection>> sections{a};
    lists.setSections(std::move(sections));
    EXPECT_TRUE(a->isExpanded());
    EXPECT_TRUE(a->tile()->isExpanded());
    EXPECT_DOUBLE_EQ(a->tile()->progress(), 1.0); // shown open without animation
    EXPECT_TRUE(heard["A"].expanded.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(heard["A"].expanded, QList<bool>{true});
    QCoreApplication::processEvents();
    EXPECT_EQ(heard["A"].expanded.size(), 1); // once
}

TEST_F(DragListTest, ClosingAnimatesAndThenDropsTheContent) {
    auto a = section("A", {"a1", "a2"}, true);
    setSections({a});
    CustomProgrammaticExpansionTile* tile = a->tile();
    ASSERT_NE(tile->content(), nullptr);
    tile->toggle();
    QVariantAnimation* animation = tile->animation();
    EXPECT_EQ(animation->state(), QAbstractAnimation::Running);
    EXPECT_EQ(animation->duration(), CustomProgrammaticExpansionTile::kAnimationMs);
    animation->setCurrentTime(100);
    EXPECT_GT(tile->heightFactor(), 0.0);
    EXPECT_LT(tile->heightFactor(), 1.0);
    EXPECT_NE(tile->content(), nullptr);        // still shown while closing
    EXPECT_FALSE(lists.sectionTakesEntries(0)); // but refusing entries already
    animation->setCurrentTime(CustomProgrammaticExpansionTile::kAnimationMs);
    EXPECT_EQ(tile->content(), nullptr);
    EXPECT_EQ(tile->backgroundColor().alpha(), 0);
    // Ease-in height, ease-out background: halfway the background is further along.
    tile->toggle();
    animation->setCurrentTime(CustomProgrammaticExpansionTile::kAnimationMs / 2);
    EXPECT_GT(tile->backgroundColor().alphaF(), tile->heightFactor());
}

} // namespace
