#include "support/test_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/chat/chat_skeleton.h"
#include "widgets/placeholder_animation.h"

#include <QTest>
#include <QVariantAnimation>
#include <gtest/gtest.h>

namespace orvo {
namespace {

TEST(ChatSkeletonTest, EightRowsAboveTheEditorBarPulsingInOneColourReadOnceFromTheTheme) {
    test::TestContext ctx;
    auto& theme = ctx->provide<ThemeProvider>(
        std::make_unique<ThemeProvider>(ctx.preferences(), nullptr, ThemeProviderOptions{false}));
    theme.setThemeType(ThemeType::Dark);
    ChatSkeleton skeleton;
    skeleton.resize(720, 640);
    EXPECT_FALSE(skeleton.color().isValid());
    skeleton.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&skeleton));

    const QList<ChatSkeleton::Shape> shapes = skeleton.shapes();
    EXPECT_EQ(std::count_if(shapes.begin(), shapes.end(),
                            [](const ChatSkeleton::Shape& s) { return s.round && s.rect.width() == 40; }),
              ChatSkeleton::kRows);
    EXPECT_EQ(shapes.last().rect, QRectF(0, 640 - 60, 720, 60));

    const QColor from = ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.5);
    const QColor to = ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.8);
    QVariantAnimation& animation = skeleton.pulse().animation();
    animation.setCurrentTime(0);
    EXPECT_EQ(skeleton.color().rgba(), from.rgba());
    animation.setCurrentTime(1500);
    EXPECT_EQ(skeleton.color().rgba(), to.rgba());
    theme.setThemeType(ThemeType::Light);
    ASSERT_NE(ThemeHelper::cardColor().rgba(), to.rgba());
    EXPECT_EQ(skeleton.color().rgba(), to.rgba());
    animation.setCurrentTime(3000);
    EXPECT_EQ(skeleton.color().rgba(), from.rgba());
    EXPECT_TRUE(skeleton.isPulsing());
}

} // namespace
} // namespace orvo
