#include "utils/badge_text.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(BadgeText, ShowsTheCountUpTo99AndThen99Plus) {
    const struct {
        std::optional<qint64> count;
        const char* text;
    } cases[] = {{std::nullopt, ""}, {0, ""}, {-3, ""}, {1, "1"}, {99, "99"}, {100, "99+"}, {1234, "99+"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count ? *c.count : -999);
        EXPECT_EQ(badgeText(c.count), QString::fromUtf8(c.text));
    }
}
