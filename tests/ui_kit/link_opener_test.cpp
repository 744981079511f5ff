#include "support/test_context.h"
#include "utils/link_opener.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(LinkOpenerTest, OnlyWebAddressesWithAHostAreHandedOn) {
    struct Case {
        const char* text;
        const char* opened; // nullptr: refused
    };
    const Case cases[] = {
        {"https://example.com/a?b=1", "https://example.com/a?b=1"},
        {"  http://127.0.0.1:8080/x \n", "http://127.0.0.1:8080/x"},
        {"HTTPS://EXAMPLE.COM", "https://example.com"},
        {"file:///etc/passwd", nullptr},
        {"\\\\host\\share\\a.png", nullptr},
        {"//host/share", nullptr},
        {"javascript:alert(1)", nullptr},
        {"https://", nullptr},
        {"https://exa mple.com", nullptr},
        {"", nullptr},
    };
    test::TestContext ctx;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ctx.links().opened.clear();
        EXPECT_EQ(LinkOpener::instance().open(QString::fromUtf8(c.text)), c.opened != nullptr);
        if (c.opened)
            EXPECT_EQ(ctx.links().opened, QList<QUrl>{QUrl(QString::fromUtf8(c.opened))});
        else
            EXPECT_TRUE(ctx.links().opened.isEmpty());
    }
}
