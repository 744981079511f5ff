#include "account/settings_fixture.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/settings/settings_overlay.h"
#include "widgets/settings/texts.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::settings_texts;

namespace {

class SettingsOverlayTest : public test::SettingsFixture {
protected:
    // The first page loads the editable profile whenever the overlay opens.
    SettingsOverlayTest() {
        backend.setAnswer("/user/getInfoBySetting", test::FakeAnswer::ok(Json{{"userInfo", Json::object()},
                                                                              {"badgeList", Json::array()}}));
    }
    SettingsOverlay* open() {
        SettingsOverlay* overlay = showSettingsOverlay(window.get());
        EXPECT_NE(overlay, nullptr);
        return overlay;
    }
    void clickEntry(SettingsOverlay* overlay, const QString& label) {
        auto* entry = qobject_cast<QAbstractButton*>(overlay->entryButton(label));
        ASSERT_NE(entry, nullptr);
        entry->click();
    }
};

TEST_F(SettingsOverlayTest, OpensOnPersonalSettingsEveryTimeAndSwitchingBuildsAFreshPage) {
    SettingsOverlay* overlay = open();
    EXPECT_EQ(overlay->selectedItem(), t::kPersonal);
    EXPECT_EQ(SettingsOverlay::labels(), (QStringList{t::kPersonal, t::kSecurity, t::kAppearance, t::kSystem,
                                                      t::kInviteCode, t::kUpdateLog, t::kSignOut}));

    clickEntry(overlay, t::kAppearance);
    QPointer<QWidget> appearance = overlay->page();
    EXPECT_EQ(overlay->selectedItem(), t::kAppearance);
    clickEntry(overlay, t::kAppearance); // the selected entry again: nothing changes
    EXPECT_EQ(overlay->page(), appearance.data());
    clickEntry(overlay, t::kSystem);
    clickEntry(overlay, t::kAppearance);
    flushDeletes();
    EXPECT_TRUE(appearance.isNull()); // discarded, and built anew
    EXPECT_NE(overlay->page(), nullptr);

    overlay->closeButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == nullptr; }));
    EXPECT_EQ(open()->selectedItem(), t::kPersonal);
}

TEST_F(SettingsOverlayTest, TappingTheScrimClosesButThePanelDoesNot) {
    SettingsOverlay* overlay = open();
    ModalLayer* layer = host->topModal();
    ASSERT_NE(layer, nullptr);
    const QRect panel(overlay->mapTo(layer, QPoint(0, 0)), overlay->size());
    EXPECT_EQ(panel.top(), 40);
    EXPECT_EQ(layer->height() - panel.bottom() - 1, 20);
    EXPECT_EQ(panel.width(), 1200);
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(300, 20)); // the header
    EXPECT_EQ(host->topModal(), layer);
    QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == nullptr; }));
}

TEST_F(SettingsOverlayTest, CancellingSignOutKeepsThePage) {
    SettingsOverlay* overlay = open();
    clickEntry(overlay, t::kSystem);
    QPointer<QWidget> page = overlay->page();
    clickEntry(overlay, t::kSignOut);
    ConfirmDialog* confirm = topCard<ConfirmDialog>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(overlay->selectedItem(), t::kSystem);
    confirm->cancel();
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() && host->topModal()->card() == overlay; }));
    EXPECT_EQ(overlay->selectedItem(), t::kSystem);
    EXPECT_EQ(overlay->page(), page.data());
    EXPECT_EQ(backend.count(QStringLiteral("/user/logout")), 0);
}

TEST_F(SettingsOverlayTest, RefusedSignOutKeepsTheSessionAndTheOverlay) {
    SettingsOverlay* overlay = open();
    clickEntry(overlay, t::kSystem);
    backend.enqueue(QStringLiteral("/user/logout"),
                    test::FakeAnswer::envelope(500, QStringLiteral("服务繁忙")));
    clickEntry(overlay, t::kSignOut);
    ConfirmDialog* confirm = topCard<ConfirmDialog>();
    ASSERT_NE(confirm, nullptr);
    confirm->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() && host->topModal()->card() == overlay; }));
    EXPECT_EQ(backend.count(QStringLiteral("/user/logout")), 1);
    EXPECT_TRUE(UserService::instance().isLoggedIn());
    EXPECT_EQ(overlay->selectedItem(), t::kSystem);
    EXPECT_TRUE(navigator->locations.isEmpty());
    EXPECT_EQ(ctx.toasts().errors(), QStringList{QStringLiteral("服务繁忙")});
}

TEST_F(SettingsOverlayTest, SignOutEndsTheSessionClosesEverythingAndGoesToLogin) {
    SettingsOverlay* overlay = open();
    backend.enqueue(QStringLiteral("/user/logout"), test::FakeAnswer::okWithoutBody());
    clickEntry(overlay, t::kSignOut);
    ConfirmDialog* confirm = topCard<ConfirmDialog>();
    ASSERT_NE(confirm, nullptr);
    confirm->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return !navigator->locations.isEmpty(); }));
    EXPECT_EQ(navigator->locations, QStringList{QStringLiteral("/login")});
    EXPECT_FALSE(UserService::instance().isLoggedIn());
    ASSERT_TRUE(test::waitUntil([&] { return host->topModal() == nullptr; }));
    EXPECT_EQ(backend.last().json(), Json::object());
}

} // namespace
