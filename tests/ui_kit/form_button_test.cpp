#include "support/test_context.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/app_button.h"
#include "widgets/form/texts.h"

#include <QEnterEvent>
#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

void hover(QWidget* w) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(w, &enter);
}

QIcon squareIcon() {
    QPixmap pix(20, 20);
    pix.fill(Qt::black);
    return QIcon(pix);
}

} // namespace

TEST(FormButton, StatesDecideActionCursorAndColours) {
    test::TestContext ctx;
    const QColor fill(0x20, 0x40, 0x60);
    const QColor label(0xEE, 0xEE, 0xEE);
    struct Case {
        const char* name;
        bool action;
        bool disabled;
        bool loading;
        bool hovered;
        bool active;
        qreal fillAlpha;
        qreal labelAlpha;
        bool overlay;
        int elevation;
    } cases[] = {
        {"at rest", true, false, false, false, true, 1.0, 1.0, false, 0},
        {"hovered", true, false, false, true, true, 0.8, 1.0, true, 2},
        {"disabled", true, true, false, true, false, 0.5, 0.5, false, 0},
        {"busy", true, false, true, true, false, 0.5, 0.5, false, 0},
        {"no action", false, false, false, true, false, 0.5, 0.5, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int presses = 0;
        AppButton button(QStringLiteral("确认修改"));
        button.setBackgroundColor(fill);
        button.setTextColor(label);
        if (c.action)
            button.setOnPressed([&] { ++presses; });
        button.setEnabled(!c.disabled);
        button.setLoading(c.loading);
        button.resize(button.sizeHint());
        button.show();
        if (c.hovered)
            hover(&button);

        EXPECT_EQ(button.isActive(), c.active);
        EXPECT_EQ(button.cursor().shape(), c.active ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
        const AppButton::Look look = button.look();
        EXPECT_EQ(look.background.rgb(), fill.rgb());
        EXPECT_NEAR(look.background.alphaF(), c.fillAlpha, 0.01); // alpha replaced, not multiplied
        EXPECT_NEAR(look.foreground.alphaF(), c.labelAlpha, 0.01);
        EXPECT_EQ(look.overlay.alpha() > 0, c.overlay);
        if (c.overlay) {
            EXPECT_NEAR(look.overlay.alphaF(), 0.1, 0.01);
        }
        EXPECT_EQ(look.elevation, c.elevation);

        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&button, Qt::Key_Space);
        EXPECT_EQ(presses, c.active ? 2 : 0);
    }
}

TEST(FormButton, DefaultsFollowTheTheme) {
    test::TestContext ctx;
    AppButton button(QStringLiteral("检查更新"));
    button.setOnPressed([] {});
    EXPECT_EQ(button.look().background, ThemeHelper::primaryColor());
    EXPECT_EQ(button.look().foreground, QColor(Qt::white));
    EXPECT_FALSE(button.look().border.has_value());
    EXPECT_EQ(button.loadingText(), form_texts::kLoading);
}

TEST(FormButton, BorderFadesOnlyWhenTheButtonCannotAct) {
    test::TestContext ctx;
    const QColor border(Qt::red);
    struct Case {
        bool action;
        bool disabled;
        bool loading;
        qreal alpha;
    } cases[] = {
        {true, false, false, 1.0}, {true, false, true, 1.0}, // merely busy: full colour
        {true, true, false, 0.5},  {false, false, false, 0.5}, {false, false, true, 0.5},
    };
    for (const Case& c : cases) {
        AppButton button(QStringLiteral("取消"));
        button.setBorderColor(border);
        if (c.action)
            button.setOnPressed([] {});
        button.setEnabled(!c.disabled);
        button.setLoading(c.loading);
        ASSERT_TRUE(button.look().border.has_value());
        EXPECT_NEAR(button.look().border->alphaF(), c.alpha, 0.01);
    }
}

TEST(FormButton, BusyContentReplacesIconAndLabel) {
    test::TestContext ctx;
    AppButton button(QStringLiteral("一个相当长的按钮文字"));
    button.setIcon(squareIcon());
    button.setOnPressed([] {});
    const int padding = 32;
    const int withIcon = button.sizeHint().width();
    EXPECT_EQ(withIcon,
              qCeil(QFontMetricsF(AppTheme::baseFont()).horizontalAdvance(button.text())) + 20 + 8 + padding)
        << "icon 20, gap 8, label, padding 16 + 16";

    // Busy with an empty busy text: the spinner (20 without a height) alone.
    button.setLoadingText(QString());
    button.setLoading(true);
    EXPECT_EQ(button.sizeHint().width(), 20 + padding);
    EXPECT_FALSE(button.isActive());
    EXPECT_EQ(button.cursor().shape(), Qt::ForbiddenCursor);

    // With a height, the spinner is 0.4 of it and the gap 0.15.
    button.setLoadingText(QStringLiteral("请稍等..."));
    button.setButtonHeight(50);
    QFont font = AppTheme::baseFont();
    font.setPixelSize(14);
    EXPECT_EQ(
        button.sizeHint(),
        QSize(qCeil(20 + 7.5) + qCeil(QFontMetricsF(font).horizontalAdvance("请稍等...")) + padding, 50));
    button.setLoading(false);
    EXPECT_TRUE(button.isActive());
}

TEST(FormButton, LoadMorePreset) {
    test::TestContext ctx;
    int pages = 0;
    AppButton* button = AppButton::loadMore(QStringLiteral("加载更多 (2)"), true, [&] { ++pages; });
    std::unique_ptr<AppButton> owner(button);
    EXPECT_EQ(button->sizeHint().width(), 200);
    EXPECT_EQ(button->loadingText(), form_texts::kLoadingMore);
    EXPECT_TRUE(button->isLoading());
    button->click();
    EXPECT_EQ(pages, 0);
    button->setLoading(false);
    button->click();
    EXPECT_EQ(pages, 1);
}
