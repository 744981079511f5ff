#include "fake_color_scheme.h"
#include "support/diag_capture.h"
#include "support/test_context.h"
#include "theme/app_theme.h"
#include "theme/qt_system_color_scheme.h"
#include "theme/texts.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"

#include <QApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

class ThemeFixture : public ::testing::Test {
protected:
    // Builds the provider over the test preferences; `dark` is the operating system's scheme.
    ThemeProvider& makeProvider(bool platformDark = false, bool applyToApplication = false) {
        auto scheme = std::make_unique<test::FakeColorScheme>(platformDark);
        m_scheme = scheme.get();
        return ctx->provide<ThemeProvider>(std::make_unique<ThemeProvider>(
            ctx.preferences(), std::move(scheme), ThemeProviderOptions{applyToApplication}));
    }

    test::TestContext ctx;
    test::FakeColorScheme* m_scheme = nullptr;
};

} // namespace

TEST_F(ThemeFixture, StoredPreferenceChoosesTheTheme) {
    struct Case {
        QVariant stored;
        ThemeType expected;
    };
    const Case cases[] = {
        {QVariant(), ThemeType::Dark},
        {0, ThemeType::Dark},
        {1, ThemeType::Light},
        {2, ThemeType::Cartoon},
        {3, ThemeType::System},
        {7, ThemeType::Dark},
        {-1, ThemeType::Dark},
        {QStringLiteral("2"), ThemeType::Cartoon}, // as an ini file reads back
        {QStringLiteral("abc"), ThemeType::Dark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        if (c.stored.isValid())
            ctx.preferences().setValue("theme_type", c.stored);
        else
            ctx.preferences().remove("theme_type");
        ThemeProvider provider(ctx.preferences(), std::make_unique<test::FakeColorScheme>(false),
                               ThemeProviderOptions{false});
        EXPECT_EQ(provider.themeType(), c.expected);
    }
}

TEST_F(ThemeFixture, UnreadableStoredValueIsReportedAndLeavesDark) {
    test::DiagCapture diag;
    ctx.preferences().setValue("theme_type", QStringLiteral("abc"));
    ThemeProvider& provider = makeProvider();
    EXPECT_EQ(provider.themeType(), ThemeType::Dark);
    EXPECT_TRUE(diag.contains(theme_texts::kLoadFailed));
}

TEST_F(ThemeFixture, SetThemeByIndexAppliesNotifiesAndStores) {
    ThemeProvider& provider = makeProvider();
    QSignalSpy changed(&provider, &ThemeProvider::changed);
    QSignalSpy about(&provider, &ThemeProvider::aboutToChange);

    provider.setThemeByIndex(4);
    provider.setThemeByIndex(-1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(ctx.preferences().contains("theme_type"));
    EXPECT_EQ(provider.themeType(), ThemeType::Dark);

    provider.setThemeByIndex(2);
    EXPECT_EQ(provider.themeType(), ThemeType::Cartoon);
    EXPECT_EQ(provider.theme().type, ThemeType::Cartoon);
    EXPECT_EQ(ctx.preferences().value("theme_type").toInt(), 2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(about.count(), 1);

    // The same choice again still notifies, but the colours do not move.
    provider.setThemeByIndex(2);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(about.count(), 1);
}

TEST_F(ThemeFixture, SystemFollowsThePlatformScheme) {
    ThemeProvider& provider = makeProvider(false);
    provider.setThemeType(ThemeType::System);
    EXPECT_EQ(provider.theme().type, ThemeType::Light);
    EXPECT_EQ(ThemeHelper::titleLogoPath(), "assets/images/app/title_logo_black.png");

    QSignalSpy changed(&provider, &ThemeProvider::changed);
    m_scheme->setDark(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(provider.themeType(), ThemeType::System);
    EXPECT_EQ(provider.theme().type, ThemeType::Dark);
    EXPECT_EQ(ThemeHelper::backgroundColor(), QColor::fromRgb(0x36393F));
    EXPECT_EQ(ThemeHelper::titleLogoPath(), "assets/images/app/title_logo_white.png");

    // A fixed choice ignores the platform.
    provider.setThemeType(ThemeType::Cartoon);
    m_scheme->setDark(false);
    EXPECT_EQ(provider.theme().type, ThemeType::Cartoon);
    EXPECT_EQ(changed.count(), 2);
}

TEST(AppTheme, ConfigOfSystemFollowsPlatform) {
    EXPECT_EQ(AppTheme::getThemeConfig(ThemeType::System, true).primary, QColor::fromRgb(0x2196F3));
    EXPECT_EQ(AppTheme::getThemeConfig(ThemeType::System, false).primary, QColor::fromRgb(0x1976D2));
    EXPECT_EQ(AppTheme::getThemeData(ThemeType::System, false).type, ThemeType::Light);
    EXPECT_EQ(AppTheme::getThemeConfig(ThemeType::Cartoon, true).highlight, QColor::fromRgb(0x4DD599));
}

TEST_F(ThemeFixture, AccessorRulesPerTheme) {
    struct Case {
        ThemeType type;
        QRgb text;
        QRgb card;
        QRgb configuredDivider;
        QRgb outline;
        QRgb disabled; // AARRGGBB
        QRgb border;
        QRgb shimmerBase;
    };
    const Case cases[] = {
        {ThemeType::Dark, 0xFFFFFF, 0x2F3136, 0x4F545C, 0x938F99, 0x62FFFFFF, 0x424242, 0x1F1F1F},
        {ThemeType::Light, 0x23272F, 0xFFFFFF, 0xE3E8EF, 0x79747E, 0x61000000, 0xE0E0E0, 0xE0E0E0},
        {ThemeType::Cartoon, 0x3A2C1A, 0xFFFFFF, 0xFFD580, 0x79747E, 0x61000000, 0xE0E0E0, 0xE0E0E0},
    };
    ThemeProvider& provider = makeProvider();
    for (const auto& c : cases) {
        SCOPED_TRACE(themeTypeIndex(c.type));
        provider.setThemeType(c.type);
        EXPECT_EQ(ThemeHelper::textColor().rgba(), 0xFF000000 | c.text);
        // Secondary text: the same colour with alpha REPLACED by 65 %.
        EXPECT_EQ(ThemeHelper::secondaryTextColor().rgba(), (166u << 24) | c.text);
        // Divider: the base scheme's outline at 30 %, never the configured divider.
        EXPECT_EQ(ThemeHelper::dividerColor().rgba(), (77u << 24) | c.outline);
        EXPECT_NE(ThemeHelper::dividerColor().rgb(), QColor::fromRgb(c.configuredDivider).rgb());
        EXPECT_EQ(ThemeHelper::disabledColor().rgba(), c.disabled);
        EXPECT_EQ(ThemeHelper::textTheme().rgba(), 0xFF000000 | c.text);
        EXPECT_EQ(ThemeHelper::iconColor().rgba(), 0xFF000000 | c.text);
        EXPECT_EQ(ThemeHelper::progressBackgroundColor().rgba(), (102u << 24) | c.card);
        EXPECT_EQ(ThemeHelper::borderColor().rgb(), QColor::fromRgb(c.border).rgb());
        EXPECT_EQ(ThemeHelper::shimmerBaseColor().rgb(), QColor::fromRgb(c.shimmerBase).rgb());
        EXPECT_EQ(ThemeHelper::createCheckboxTheme().uncheckedControlColor, ThemeHelper::dividerColor());

        const RichTextStyles rich = ThemeHelper::getRichTextEditorStyles();
        EXPECT_EQ(rich.inlineCode.background.rgb(), QColor::fromRgb(c.configuredDivider).rgb());
        EXPECT_EQ(rich.link.color, ThemeHelper::primaryColor());
        EXPECT_EQ(rich.paragraph.color, ThemeHelper::textColor());
        EXPECT_EQ(rich.placeholder.color.alpha(), 128);
    }
    const RichTextStyles given = ThemeHelper::getRichTextEditorStyles(QColor(Qt::red));
    EXPECT_EQ(given.paragraph.color, QColor(Qt::red));
    EXPECT_EQ(given.link.color, QColor(Qt::red));
}

TEST_F(ThemeFixture, HtmlStyleSheetUsesTheThemeColours) {
    ThemeProvider& provider = makeProvider();
    provider.setThemeType(ThemeType::Light);
    const QString css = ThemeHelper::getHtmlContentStyles();
    EXPECT_TRUE(css.contains("body { color: #23272f; font-size: 14px; margin: 0; padding: 0; }"))
        << css.toStdString();
    EXPECT_TRUE(css.contains("a { color: #1976d2; text-decoration: none; }")) << css.toStdString();
    EXPECT_TRUE(css.contains("li { margin-bottom: 8px; }"));
}

TEST_F(ThemeFixture, InstallsPaletteAndFontOnTheApplication) {
    ThemeProvider& provider = makeProvider(false, true);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor::fromRgb(0x36393F));
    EXPECT_EQ(QApplication::font().families().value(0), "Noto Sans CJK SC");
    provider.setThemeType(ThemeType::Light);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor::fromRgb(0xF7F9FB));
    EXPECT_EQ(QApplication::palette().color(QPalette::Text), QColor::fromRgb(0x23272F));
}

TEST(ThemeHelper, WithoutProviderDrawsDark) {
    test::TestContext ctx;
    EXPECT_EQ(ThemeHelper::cardColor(), QColor::fromRgb(0x2F3136));
    EXPECT_EQ(ThemeHelper::withOpacity(QColor(10, 20, 30, 5), 0.3).alpha(), 77);
}

TEST(QtSystemColorScheme, ReadsThePlatformPaletteNotTheOwnOne) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(AppTheme::palette(AppTheme::getThemeData(ThemeType::Dark, true)));
    QtSystemColorScheme scheme; // the offscreen platform is light
    EXPECT_FALSE(scheme.isDark());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor::fromRgb(0x36393F));
    QApplication::setPalette(before);
}
