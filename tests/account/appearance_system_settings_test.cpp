#include "account/settings_fixture.h"
#include "pages/settings/appearance_theme/appearance_theme_page.h"
#include "pages/settings/appearance_theme/theme_card.h"
#include "pages/settings/system_setting/system_setting_page.h"
#include "pages/settings/texts.h"
#include "services/exit_preference_service.h"
#include "services/platform/platform_service.h"
#include "theme/theme_provider.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_switch.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvo;
namespace t = orvo::settings_page_texts;

namespace {

class RecordingPlatform : public PlatformService {
public:
    QCoro::Task<> initialize() override { co_return; }
    void setAutoLaunch(bool enable) override {
        writes.push_back(enable);
        entry = enable;
    }
    bool isAutoLaunchEnabled() override { return entry; }
    bool cleanNetworkProfiles() override {
        ++cleanups;
        return true;
    }
    void downloadFile(DownloadRequest) override {}

    bool entry = false;
    std::vector<bool> writes;
    int cleanups = 0;
};

class AppearanceSystemTest : public test::SettingsFixture {
protected:
    AppearanceSystemTest() {
        theme = &ctx->provide<ThemeProvider>(std::make_unique<ThemeProvider>(ctx.preferences()));
        platform = &ctx->provide<PlatformService>(std::make_unique<RecordingPlatform>());
        ctx->provide<ExitPreferenceService>(std::make_unique<ExitPreferenceService>(ctx.preferences()));
    }
    ThemeProvider* theme = nullptr;
    RecordingPlatform* platform = nullptr;
};

TEST_F(AppearanceSystemTest, TheSelectedCardFollowsTheThemeInForce) {
    theme->setThemeByIndex(3);
    AppearanceThemePage page;
    EXPECT_EQ(page.selectedIndex(), 3);
    ASSERT_EQ(page.cards().size(), 4);
    EXPECT_EQ(page.cards()[3]->title(), QStringLiteral("跟随系统"));
    EXPECT_TRUE(page.cards()[3]->isSelected());

    for (int index : {1, 2, 0, 0}) {
        SCOPED_TRACE(index);
        page.cards()[index]->click();
        EXPECT_EQ(theme->themeIndex(), index);
        EXPECT_EQ(page.selectedIndex(), index);
        EXPECT_TRUE(ctx.preferences().contains(QStringLiteral("theme_type")));
    }
    theme->setThemeByIndex(1); // changed elsewhere
    EXPECT_EQ(page.selectedIndex(), 1);
    EXPECT_TRUE(page.cards()[1]->isSelected());
    EXPECT_FALSE(page.cards()[0]->isSelected());
}

TEST_F(AppearanceSystemTest, AutostartSwitchShowsTheEntryAndWritesAtOnce) {
    platform->entry = true;
    TraySettings page;
    EXPECT_TRUE(page.autoLaunchEnabled());
    EXPECT_TRUE(page.autoLaunchSwitch()->isChecked());
    QTest::mouseClick(page.autoLaunchSwitch(), Qt::LeftButton);
    EXPECT_FALSE(page.autoLaunchSwitch()->isChecked());
    EXPECT_EQ(platform->writes, std::vector<bool>{false});
    QTest::mouseClick(page.autoLaunchSwitch(), Qt::LeftButton);
    EXPECT_EQ(platform->writes, (std::vector<bool>{false, true}));
}

TEST_F(AppearanceSystemTest, ResetForgetsTheExitChoiceAndSaysSoEachTime) {
    ctx.preferences().setValue(QStringLiteral("exit_action"), QStringLiteral("close"));
    ctx.preferences().setValue(QStringLiteral("remember_exit_choice"), true);
    TraySettings page;
    page.resetButton()->click();
    page.resetButton()->click();
    EXPECT_FALSE(ctx.preferences().contains(QStringLiteral("exit_action")));
    EXPECT_FALSE(ctx.preferences().contains(QStringLiteral("remember_exit_choice")));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), (QStringList{t::kResetDone, t::kResetDone}));
}

TEST_F(AppearanceSystemTest, NetworkCleanUpSaysThereIsNothingToCleanWhereTheSystemKeepsNoProfiles) {
    TraySettings page;
    page.cleanButton()->click();
    EXPECT_FALSE(page.isCleaning());
    EXPECT_EQ(page.cleanButton()->text(), t::kClean);
#ifdef Q_OS_WIN
    EXPECT_EQ(platform->cleanups, 1);
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{t::kCleanDone});
#else
    EXPECT_EQ(platform->cleanups, 0);
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Info), QStringList{t::kCleanNothingHere});
#endif
}

} // namespace
