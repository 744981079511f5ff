#include "widgets/popup/popup_placement.h"

#include <QDebug>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

const QRect kWindow(0, 0, 800, 600);

std::string str(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace

TEST(PopupPlacement, ReferencePointMeetsTheAnchorsBottomCentre) {
    // Anchor 100..140 x 200..230: bottom centre (120, 230). Panel 60 x 40.
    const QRect anchor(100, 200, 40, 30);
    const QSize panel(60, 40);
    struct Case {
        PopupDirection direction;
        QPoint offset;
        QRect expected;
    } cases[] = {
        // top: the panel's top centre at (120, 230 - 10): it hangs below the child less 10 px.
        {PopupDirection::Top, {0, 0}, QRect(90, 220, 60, 40)},
        // bottom: its bottom centre 40 px below the child: it extends upwards from there.
        {PopupDirection::Bottom, {0, 0}, QRect(90, 230, 60, 40)},
        // left: its left edge's centre at (110, 230).
        {PopupDirection::Left, {0, 0}, QRect(110, 210, 60, 40)},
        // right: its right edge's centre at (130, 230).
        {PopupDirection::Right, {0, 0}, QRect(70, 210, 60, 40)},
        // Caller offsets add up: top with 0, -40 sits above a small button.
        {PopupDirection::Top, {0, -40}, QRect(90, 180, 60, 40)},
        {PopupDirection::Bottom, {15, 100}, QRect(105, 330, 60, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.direction));
        const QRect placed = placePopupPanel(anchor, panel, c.direction, c.offset, kWindow);
        EXPECT_EQ(placed, c.expected) << str(placed);
    }
}

TEST(PopupPlacement, PanelIsShiftedBackIntoTheWindow) {
    struct Case {
        QRect anchor;
        QPoint offset;
        QSize panel;
        QRect expected;
    } cases[] = {
        // Near the right edge: shifted left, not resized.
        {QRect(770, 100, 20, 20), {0, 0}, {200, 100}, QRect(600, 110, 200, 100)},
        // Past the bottom edge: shifted up.
        {QRect(300, 560, 20, 30), {0, 0}, {100, 80}, QRect(260, 520, 100, 80)},
        // Past the top-left corner.
        {QRect(0, 0, 10, 10), {-300, -300}, {100, 50}, QRect(0, 0, 100, 50)},
        // Larger than the window: top-left inside.
        {QRect(400, 300, 20, 20), {0, 0}, {900, 700}, QRect(0, 0, 900, 700)},
    };
    for (const Case& c : cases) {
        const QRect placed = placePopupPanel(c.anchor, c.panel, PopupDirection::Top, c.offset, kWindow);
        EXPECT_EQ(placed, c.expected) << str(placed);
    }
}

TEST(PopupPlacement, TooltipSideAndMargins) {
    const QSize tip(100, 24);
    struct Case {
        const char* name;
        QRect anchor;
        bool preferBelow;
        QPoint offset;
        QRect expected;
        bool below;
    } cases[] = {
        // Above by preference, 16 px from the child, centred on it, no margins.
        {"above", QRect(300, 300, 40, 20), false, {0, 16}, QRect(270, 260, 100, 24), false},
        {"below", QRect(300, 300, 40, 20), true, {0, 16}, QRect(270, 336, 100, 24), true},
        // No room above: below although above is preferred.
        {"flip down", QRect(300, 10, 40, 20), false, {0, 16}, QRect(270, 46, 100, 24), true},
        // No room below: above although below is preferred.
        {"flip up", QRect(300, 570, 40, 20), true, {0, 16}, QRect(270, 530, 100, 24), false},
        // With 0, 16 no margin: flush with the right edge.
        {"right edge", QRect(770, 300, 30, 20), false, {0, 16}, QRect(700, 260, 100, 24), false},
        // -200, 14: a right margin of 200 px and no left margin.
        {"right margin", QRect(770, 300, 30, 20), false, {-200, 14}, QRect(500, 262, 100, 24), false},
        {"no left margin", QRect(0, 300, 20, 20), false, {-200, 14}, QRect(0, 262, 100, 24), false},
        // 30, 16: a left margin of 30 px and a right one of 30.
        {"left margin", QRect(0, 300, 20, 20), false, {30, 16}, QRect(30, 260, 100, 24), false},
        {"both margins", QRect(780, 300, 20, 20), false, {30, 16}, QRect(670, 260, 100, 24), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TooltipPlacement placed = placeTooltip(c.anchor, tip, kWindow, c.preferBelow, c.offset);
        EXPECT_EQ(placed.rect, c.expected) << str(placed.rect);
        EXPECT_EQ(placed.below, c.below);
    }
}

TEST(PopupPlacement, DropdownMenuBelowAboveOrCut) {
    struct Case {
        const char* name;
        QRect field;
        QSize menu;
        QRect expected;
    } cases[] = {
        {"below, as wide as the field", QRect(100, 100, 240, 48), {160, 300}, QRect(100, 152, 240, 300)},
        {"above when only there it fits", QRect(100, 450, 240, 48), {160, 300}, QRect(100, 146, 240, 300)},
        {"cut on the roomier side", QRect(100, 250, 240, 48), {160, 400}, QRect(100, 302, 240, 298)},
        {"shifted in from the right", QRect(700, 100, 240, 48), {160, 100}, QRect(560, 152, 240, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = placeDropdownMenu(c.field, c.menu, kWindow, 4);
        EXPECT_EQ(placed, c.expected) << str(placed);
    }
}

TEST(PopupPlacement, ContextMenuOpensAwayFromTheEdges) {
    const QSize menu(180, 200);
    struct Case {
        QPoint pointer;
        QRect expected;
    } cases[] = {
        {{100, 100}, QRect(100, 100, 180, 200)},
        {{700, 100}, QRect(520, 100, 180, 200)}, // to the left of the pointer
        {{100, 500}, QRect(100, 300, 180, 200)}, // above it
        {{700, 500}, QRect(520, 300, 180, 200)},
    };
    for (const Case& c : cases) {
        const QRect placed = placeContextMenu(c.pointer, menu, kWindow);
        EXPECT_EQ(placed, c.expected) << str(placed);
    }
    // Taller than the window: shifted to the top.
    EXPECT_EQ(placeContextMenu({100, 300}, QSize(180, 700), kWindow).top(), 0);
}
