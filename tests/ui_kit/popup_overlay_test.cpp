#include "overlay_fixture.h"
#include "support/diag_capture.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/popup/popup_panel.h"
#include "widgets/popup/popup_placement.h"
#include "widgets/popup/texts.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

QWidget* makeContent(QSize size = {160, 90}) {
    auto* content = new QLabel(QStringLiteral("panel"));
    content->setFixedSize(size);
    return content;
}

// A page with a button under everything and a popup anchored to a small label.
class PopupOverlayTest : public test::OverlayFixture {
protected:
    PopupOverlayTest() {
        below = new QPushButton(QStringLiteral("below"), page.get());
        below->setGeometry(page->rect());
        below->show();
        popup = new PopupOverlay(new QLabel(QStringLiteral("anchor")), {}, page.get());
        popup->setGeometry(100, 100, 80, 30);
        popup->show();
        popup->setContent(makeContent());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        QCoreApplication::processEvents(); // the host restacks above the later children
    }

    // A click through the window, hit-tested like a real one.
    void clickAt(QPoint pos) { QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, pos); }
    QRect anchorRect() const {
        return QRect(popup->child()->mapTo(page.get(), QPoint(0, 0)), popup->child()->size());
    }

    QPushButton* below = nullptr;
    PopupOverlay* popup = nullptr;
};

} // namespace

TEST_F(PopupOverlayTest, ControllerOpensOnePanelAndIgnoresRepeats) {
    PopupOverlayController* controller = popup->controller();
    QSignalSpy opened(popup, &PopupOverlay::opened);
    EXPECT_FALSE(controller->isShowing());

    controller->hideOverlay(); // closed: nothing
    EXPECT_FALSE(popup->isOpen());
    controller->showOverlay();
    controller->showOverlay(); // already showing: still one panel
    EXPECT_TRUE(controller->isShowing());
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(host->findChildren<PopupPanel*>().size(), 1);

    QWidget* content = popup->panel()->content();
    controller->toggleOverlay();
    EXPECT_FALSE(controller->isShowing());
    EXPECT_FALSE(popup->isOpen());
    controller->toggleOverlay();
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(opened.count(), 2);                  // the on-show signal runs at every opening
    EXPECT_EQ(popup->panel()->content(), content); // the fixed content is kept between openings
}

TEST(PopupOverlayController, UnboundControllerIgnoresEverything) {
    PopupOverlayController controller;
    QSignalSpy changes(&controller, &PopupOverlayController::showingChanged);
    controller.showOverlay();
    controller.toggleOverlay();
    controller.hideOverlay();
    EXPECT_FALSE(controller.isShowing());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(PopupOverlayTest, ClickOnTheChildTogglesAndPanelSitsAtItsPlace) {
    PopupOverlayOptions options;
    options.direction = PopupDirection::Top; // hangs below the child, leaving most of it free
    options.closeOnOutsideTap = false;
    popup->setOptions(options);
    clickAt(anchorRect().center());
    ASSERT_TRUE(popup->isOpen());
    const QRect expected =
        placePopupPanel(anchorRect(), QSize(160, 90), PopupDirection::Top, QPoint(), host->rect());
    EXPECT_EQ(popup->panel()->boxGeometry(), expected);
    EXPECT_EQ(expected.top(), anchorRect().bottom() + 1 - 10);
    clickAt(anchorRect().center());
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->controller()->isShowing());
}

TEST_F(PopupOverlayTest, OutsideTapClosesAndDoesNotReachWhatLiesBelow) {
    QSignalSpy pressed(below, &QPushButton::clicked);
    popup->controller()->showOverlay();
    ASSERT_TRUE(popup->isOpen());

    clickAt(popup->panel()->boxGeometry().center()); // on the panel: stays open
    EXPECT_TRUE(popup->isOpen());
    clickAt(QPoint(700, 500)); // on the button below
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->controller()->isShowing());
    EXPECT_EQ(pressed.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    clickAt(QPoint(700, 500)); // with the panel gone the button works again
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(PopupOverlayTest, WithoutOutsideTapThePageStaysUsable) {
    PopupOverlayOptions options;
    options.closeOnOutsideTap = false;
    popup->setOptions(options);
    QSignalSpy pressed(below, &QPushButton::clicked);
    popup->controller()->showOverlay();
    clickAt(QPoint(700, 500));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(popup->isOpen());
}

TEST_F(PopupOverlayTest, PanelFollowsItsAnchorAndHidesWithIt) {
    auto* container = new QWidget(page.get());
    container->setGeometry(0, 0, 400, 300);
    auto* inner = new PopupOverlay(new QLabel(QStringLiteral("inner")), {}, container);
    inner->setGeometry(50, 40, 60, 20);
    inner->setContent(makeContent(QSize(100, 50)));
    container->show();
    inner->controller()->showOverlay();
    ASSERT_TRUE(inner->isOpen());
    const QRect before = inner->panel()->boxGeometry();

    container->move(120, 70); // an ancestor moves (a scroll, a splitter)
    EXPECT_EQ(inner->panel()->boxGeometry(), before.translated(120, 70));
    inner->move(60, 40); // the popup itself moves
    EXPECT_EQ(inner->panel()->boxGeometry(), before.translated(130, 70));

    container->hide(); // e.g. the page switched: hidden, not closed
    EXPECT_TRUE(inner->isOpen());
    EXPECT_FALSE(inner->panel()->isVisible());
    container->show();
    EXPECT_TRUE(inner->panel()->isVisible());
    container->move(-1000, 0); // scrolled out of its parent entirely
    EXPECT_FALSE(inner->panel()->isVisible());
}

TEST_F(PopupOverlayTest, BuilderPanelClosesThroughItsOwnCloseAction) {
    std::function<void()> close;
    int built = 0;
    popup->setPanelBuilder([&](std::function<void()> closeAction) {
        ++built;
        close = std::move(closeAction);
        return makeContent();
    });
    popup->controller()->showOverlay();
    ASSERT_TRUE(popup->isOpen());
    std::function<void()> firstClose = close;
    close();
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->controller()->isShowing());

    popup->controller()->showOverlay(); // built again
    EXPECT_EQ(built, 2);
    firstClose(); // the first panel's action no longer closes anything
    EXPECT_TRUE(popup->isOpen());
}

TEST_F(PopupOverlayTest, HoverModeOpensOverTheChildAndClosesWhenThePointerLeaves) {
    PopupOverlayOptions options;
    options.hoverMode = true;
    options.direction = PopupDirection::Top; // hangs below the child
    popup->setOptions(options);
    QTest::mouseMove(page->windowHandle(), QPoint(5, 5));
    QTest::mouseMove(page->windowHandle(), anchorRect().center());
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->panel()->parentWidget(), host);

    // Onto the panel: the pointer left the child, so the panel closes.
    QTest::mouseMove(page->windowHandle(), popup->panel()->boxGeometry().center());
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->controller()->isShowing());
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(10, 10)); // clicks do nothing in hover mode
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(PopupOverlayTest, CallersControllerOutlivesThePopup) {
    PopupOverlayController controller;
    auto* other = new PopupOverlay(new QLabel(QStringLiteral("other")), {}, page.get());
    other->setContent(makeContent());
    other->setController(&controller);
    other->show();
    controller.showOverlay();
    popup->controller()->showOverlay(); // several popups may be open at once
    EXPECT_TRUE(other->isOpen());
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(host->findChildren<PopupPanel*>().size(), 2);

    delete other; // leaving the screen closes the panel and unbinds
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(controller.isShowing());
    EXPECT_FALSE(controller.isBound());
    controller.showOverlay();
    EXPECT_FALSE(controller.isShowing());
    EXPECT_EQ(host->findChildren<PopupPanel*>().size(), 1);
}

TEST_F(PopupOverlayTest, OverlayDestroyedUnderAnOpenPanel) {
    popup->controller()->showOverlay();
    ASSERT_TRUE(popup->isOpen());
    delete host;
    host = nullptr;
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->controller()->isShowing());
    test::DiagCapture diag;
    popup->controller()->showOverlay(); // no overlay at all now: nothing opens
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->controller()->isShowing());
    EXPECT_TRUE(diag.contains(popup_texts::kNoOverlay));
}
