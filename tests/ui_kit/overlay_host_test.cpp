#include "fake_color_scheme.h"
#include "overlay_fixture.h"
#include "support/run_task.h"
#include "theme/theme_provider.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_access.h"
#include "widgets/overlay/theme_fade.h"
#include "widgets/toast/overlay_toast_presenter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;

namespace {

// A card of a fixed size with a text field, like a small dialog.
QWidget* makeCard(QLineEdit** field = nullptr) {
    auto* card = new QWidget;
    card->setFixedSize(300, 200);
    auto* layout = new QVBoxLayout(card);
    auto* edit = new QLineEdit(card);
    layout->addWidget(edit);
    if (field)
        *field = edit;
    return card;
}

ModalLayer* layerOf(QWidget* card) {
    return qobject_cast<ModalLayer*>(card->parentWidget());
}

class OverlayHostTest : public test::OverlayFixture {};

} // namespace

TEST_F(OverlayHostTest, CoversItsParentAndStaysAboveLaterChildren) {
    EXPECT_EQ(host->geometry(), page->rect());
    page->resize(1024, 700);
    EXPECT_EQ(host->geometry(), QRect(0, 0, 1024, 700));

    auto* later = new QWidget(page.get()); // e.g. the routed shell, built after the overlay
    later->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(page->children().last(), host);

    host->registerIn(ctx.context());
    EXPECT_EQ(OverlayHost::current(), host);
    EXPECT_EQ(OverlayHost::of(later), host);

    // A window above the screen that holds the host leads to it as well.
    QWidget window;
    page->setParent(&window);
    EXPECT_EQ(OverlayHost::of(&window), host);
    page->setParent(nullptr);
}

TEST_F(OverlayHostTest, ShowModalCompletesWithTheCloseResult) {
    QWidget* card = makeCard();
    auto task = host->showModal(card);
    ModalLayer* layer = layerOf(card);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isOpen());
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(layer->geometry(), host->rect());
    EXPECT_EQ(card->geometry().center(), host->rect().center()); // centred
    QTimer::singleShot(0, card, [card] { OverlayHost::closeEnclosingModal(card, 42); });
    EXPECT_EQ(test::runTask(std::move(task)).toInt(), 42);
    EXPECT_TRUE(host->modalLayers().isEmpty());
}

TEST_F(OverlayHostTest, LowerLayerIsRemovedByIdentity) {
    QWidget* lower = makeCard();
    QWidget* upper = makeCard();
    auto lowerTask = host->showModal(lower);
    auto upperTask = host->showModal(upper);
    ASSERT_EQ(host->modalLayers().size(), 2);
    EXPECT_EQ(host->topModal(), layerOf(upper));

    EXPECT_TRUE(host->closeModal(lower, "lower"));
    EXPECT_FALSE(host->closeModal(lower, "twice")); // already closing
    EXPECT_EQ(test::runTask(std::move(lowerTask)).toString(), "lower");
    ASSERT_EQ(host->modalLayers().size(), 1);
    EXPECT_EQ(host->topModal(), layerOf(upper));
    EXPECT_TRUE(upper->isVisible());

    host->closeModal(upper, "upper");
    EXPECT_EQ(test::runTask(std::move(upperTask)).toString(), "upper");
}

TEST_F(OverlayHostTest, BarrierAndEscapeDismissOnlyWhenAllowed) {
    for (bool dismissible : {true, false}) {
        SCOPED_TRACE(dismissible);
        int dismissed = 0;
        ModalOptions options;
        options.barrierDismissible = dismissible;
        options.dismissResult = "dismissed";
        options.onDismiss = [&] { ++dismissed; };
        QLineEdit* field = nullptr;
        QWidget* card = makeCard(&field);
        auto task = host->showModal(card, options);
        ModalLayer* layer = layerOf(card);

        QTest::mouseClick(layer, Qt::LeftButton, {}, card->geometry().center()); // on the card
        EXPECT_FALSE(layer->isClosing());
        QTest::keyClick(field, Qt::Key_A);
        QTest::keyClick(field, Qt::Key_Escape); // the field passes Esc up to the layer
        EXPECT_EQ(layer->isClosing(), dismissible);
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5)); // on the barrier
        EXPECT_EQ(dismissed, dismissible ? 1 : 0);

        if (!dismissible) {
            EXPECT_FALSE(layer->isClosing());
            host->closeModal(card, "closed");
        }
        EXPECT_EQ(test::runTask(std::move(task)).toString(), dismissible ? "dismissed" : "closed");
    }
}

TEST_F(OverlayHostTest, InputPassesThroughWhereNothingIsShown) {
    auto* button = new QPushButton("page", page.get());
    button->setGeometry(page->rect());
    button->show();
    QCoreApplication::processEvents();
    const QPoint probe(100, 100);
    EXPECT_EQ(page->childAt(probe), button);

    // A popup takes input on itself only.
    auto* popup = new QPushButton("popup");
    popup->setGeometry(50, 50, 120, 80);
    host->addPopup(popup);
    EXPECT_EQ(page->childAt(probe), popup);
    EXPECT_EQ(page->childAt(QPoint(400, 400)), button);

    // A modal layer takes everything except the popups above it.
    QWidget* card = makeCard();
    host->openModal(card);
    EXPECT_EQ(page->childAt(QPoint(5, 590)), layerOf(card));
    EXPECT_EQ(page->childAt(probe), popup);

    host->closeModal(card);
    QCoreApplication::processEvents();
    host->removePopup(popup);
    EXPECT_TRUE(host->popups().isEmpty());
    EXPECT_EQ(page->childAt(probe), button);
}

TEST_F(OverlayHostTest, ZOrderIsPageThenModalsThenPopupsThenToasts) {
    auto& presenter = OverlayToastPresenter::installIn(ctx.context(), *host, {0ms, 3600s});
    presenter.show(ToastKind::Info, "on top");
    auto* popup = new QWidget;
    popup->setGeometry(10, 10, 50, 50);
    host->addPopup(popup);
    QWidget* card = makeCard();
    host->openModal(card); // opened after the popup, still beneath it

    const QObjectList order = host->children();
    const auto modal = order.indexOf(layerOf(card));
    const auto pop = order.indexOf(popup);
    const auto toasts = order.indexOf(host->toastLayer());
    EXPECT_LT(modal, pop);
    EXPECT_LT(pop, toasts);
    EXPECT_EQ(toasts, order.size() - 1);
    EXPECT_EQ(page->children().last(), host);
    EXPECT_TRUE(host->toastLayer()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(OverlayHostTest, FocusStaysInTheModalAndComesBack) {
    auto* pageField = new QLineEdit(page.get());
    pageField->show();
    page->activateWindow();
    QApplication::setActiveWindow(page.get());
    pageField->setFocus();
    ASSERT_TRUE(test::waitUntil([&] { return pageField->hasFocus(); }));

    QLineEdit* cardField = nullptr;
    QWidget* card = makeCard(&cardField);
    host->openModal(card);
    EXPECT_TRUE(cardField->hasFocus());
    pageField->setFocus(); // e.g. Tab past the card's last field
    EXPECT_TRUE(cardField->hasFocus());

    host->closeModal(card);
    EXPECT_TRUE(pageField->hasFocus());
}

TEST_F(OverlayHostTest, AnimatedLayerFadesInAndOut) {
    host->setAnimationsEnabled(true);
    ModalOptions options;
    options.openDuration = 30ms;
    options.closeDuration = 20ms;
    QWidget* card = makeCard();
    auto task = host->showModal(card, options);
    ModalLayer* layer = layerOf(card);
    EXPECT_FALSE(layer->isOpen());
    EXPECT_FALSE(card->isVisible()); // drawn as a scaled snapshot meanwhile
    ASSERT_TRUE(test::waitUntil([&] { return layer->isOpen(); }));
    EXPECT_TRUE(card->isVisible());
    host->closeModal(card, 7);
    EXPECT_TRUE(layer->isClosing());
    EXPECT_EQ(test::runTask(std::move(task)).toInt(), 7);
}

TEST_F(OverlayHostTest, AwaitingALayerThatVanishesGivesNoResult) {
    auto task = host->showModal(makeCard());
    page.reset();
    EXPECT_FALSE(test::runTask(std::move(task)).isValid());
}

TEST(OverlayThemeFade, ThemeChangeCrossFadesTheWindow) {
    test::TestContext ctx;
    auto& theme = ctx->provide<ThemeProvider>(std::make_unique<ThemeProvider>(
        ctx.preferences(), std::make_unique<test::FakeColorScheme>(false), ThemeProviderOptions{false}));
    QWidget page;
    page.resize(400, 300);
    auto* host = new OverlayHost(&page);
    page.show();

    theme.setThemeType(ThemeType::Light);
    auto* fade = page.findChild<ThemeFade*>();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCoreApplication::processEvents();
    EXPECT_EQ(page.children().last(), fade); // over the overlay too
    ASSERT_TRUE(test::waitUntil([&] { return !page.findChild<ThemeFade*>(); }));

    host->setAnimationsEnabled(false);
    theme.setThemeType(ThemeType::Dark);
    EXPECT_EQ(page.findChild<ThemeFade*>(), nullptr);
}
