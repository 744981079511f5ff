#include "core/menu_fixture.h"
#include "core/router_test_helpers.h"
#include "foundation/router/router.h"
#include "routes/app_route.h"
#include "routes/auth_guard.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/settings/settings_overlay.h"
#include "widgets/title_bar.h"
#include "widgets/window_buttons.h"

#include <QAbstractButton>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantMap>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class TitleBarTest : public test::ShellFixture {
protected:
    TitleBarTest() : ShellFixture(false) {
        auto* layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new TitleBar(content);
        layout->addWidget(bar);
        layout->addStretch(1);
        window->show();
    }

    TitleBar* bar = nullptr;
};

TEST_F(TitleBarTest, StoreOpensWithTheWayBackExceptOnTheStoreItself) {
    signIn();
    test::provideFriendShellServices(ctx);
    Router& router = ctx->provide<Navigator>(std::make_unique<Router>(appRoutes(), &AuthGuard::guard));
    std::unique_ptr<QWidget> view(router.createView());
    const QVariantMap before{{QStringLiteral("tab"), 2}};
    router.go(QStringLiteral("/friend/friend-info/online"), before);
    ASSERT_TRUE(test::waitUntil([&] { return router.currentLocation() == "/friend/friend-info/online"; }));

    bar->storeButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return router.currentLocation() == "/store"; }));
    const QVariantMap extra = router.currentExtra().toMap();
    EXPECT_EQ(extra.value("from").toString(), "/friend/friend-info/online");
    EXPECT_EQ(extra.value("fromExtra").toMap(), before);

    // On the store: nothing, so the way back stays as it was.
    bar->openStore();
    QCoreApplication::processEvents();
    EXPECT_EQ(router.currentExtra().toMap().value("from").toString(), "/friend/friend-info/online");
}

TEST_F(TitleBarTest, MiddleButtonFollowsTheMaximisedState) {
    WindowButtons* buttons = bar->windowButtons();
    ASSERT_TRUE(test::waitUntil([&] { return window->isVisible(); }));
    EXPECT_FALSE(buttons->isMaximized());
    EXPECT_EQ(buttons->maximizeTooltip()->message(), QStringLiteral("最大化"));

    // A double click on the drag area maximises; the button turns into "还原".
    QTest::mouseDClick(bar->dragArea(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(test::waitUntil([&] { return buttons->isMaximized(); }));
    EXPECT_EQ(buttons->maximizeTooltip()->message(), QStringLiteral("还原"));

    buttons->maximizeButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return !buttons->isMaximized(); }));
    EXPECT_EQ(buttons->maximizeTooltip()->message(), QStringLiteral("最大化"));
}

TEST_F(TitleBarTest, ButtonsOpenTheRedeemDialogAndTheSettings) {
    EXPECT_EQ(bar->height(), TitleBar::kHeight);
    EXPECT_EQ(TitleBar::findCdkButton(window.get()), bar->cdkButton());
    EXPECT_EQ(bar->cdkButton()->size(), QSize(34, 34));
    EXPECT_EQ(bar->settingsButton()->size(), QSize(32, 32));

    bar->cdkButton()->click();
    ASSERT_NE(host->topModal(), nullptr);
    ModalLayer* redeem = host->topModal();
    EXPECT_LE(redeem->card()->width(), 880);
    EXPECT_TRUE(redeem->dismiss()); // a click outside closes it
    test::waitUntil([&] { return host->topModal() == nullptr; });

    bar->settingsButton()->click();
    ASSERT_NE(host->topModal(), nullptr);
    EXPECT_NE(qobject_cast<SettingsOverlay*>(host->topModal()->card()), nullptr);
}

} // namespace
