#include "utils/string_utils.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(StringUtils, EmptyAndJson) {
    const struct {
        QString text;
        bool empty;
        bool json;
    } cases[] = {
        {QString(), true, false},     {"", true, false},       {" \t\n", true, false},
        {"\u3000", true, false},      {"x", false, false},     {"42", false, true},
        {"\"text\"", false, true},    {"null", false, true},   {"[1,2]", false, true},
        {" {\"a\":1} ", false, true}, {"{a:1}", false, false}, {"[1,", false, false},
        {"<p>hi</p>", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(StringUtils::isEmpty(c.text), c.empty);
        EXPECT_EQ(StringUtils::isJson(c.text), c.json);
    }
}

TEST(StringUtils, IsDocument) {
    const struct {
        const char* text;
        bool document;
    } cases[] = {
        // documents
        {R"([{"insert":"\n"}])", true},
        {R"(  [{"insert":"hi\n"}]  )", true},
        {R"([{"insert":"你好😀","attributes":{"bold":true}},{"insert":"\n"}])", true},
        {R"([{"insert":{"image":"https://cdn.test/a.png"}},{"insert":"\n"}])", true},
        {R"([{"insert":"q"},{"insert":"\n","attributes":{"blockquote":true}}])", true},
        // not documents: blank, raw text, HTML, other JSON
        {"", false},
        {"   ", false},
        {"hello", false},
        {"<p>hello</p>", false},
        {"<b>bold</b> text", false},
        {"[]", false},
        {"{}", false},
        {"null", false},
        {"\"hello\\n\"", false},
        {"[1,2]", false},
        {R"({"insert":"a\n"})", false},
        {R"([{"insert":"\n"})", false},
        // wrong kinds of operations
        {R"([{"retain":5}])", false},
        {R"([{"insert":"a\n"},{"delete":2}])", false},
        {R"([{"insert":5}])", false},
        {R"([{"insert":null}])", false},
        {R"([{"insert":{"image":"a.png"}}])", false},
        {R"([{"insert":"no final break"}])", false},
        {R"([{"insert":"a\n","attributes":{"italic":"yes"}}])", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtils::isDocument(QString::fromUtf8(c.text)), c.document);
    }
}

TEST(StringUtilsTest, APreviewPrefixKeepsAShortTextAndBoundsALongOne) {
    EXPECT_EQ(StringUtils::previewPrefix(QStringLiteral("你好 😀")), QStringLiteral("你好 😀"));
    EXPECT_EQ(StringUtils::previewPrefix(QString()), QString());

    const QString longText = QString(4 * 1024 * 1024, QLatin1Char('a'));
    const QString prefix = StringUtils::previewPrefix(longText);
    EXPECT_GE(prefix.size(), 100);
    EXPECT_LE(prefix.size(), 2000);
    EXPECT_TRUE(longText.startsWith(prefix));

    // A cut never splits an emoji: the prefix ends on a whole character.
    QString emoji;
    for (int i = 0; i < 5000; ++i)
        emoji += QStringLiteral("😀");
    const QString emojiPrefix = StringUtils::previewPrefix(emoji);
    EXPECT_FALSE(emojiPrefix.isEmpty());
    EXPECT_FALSE(emojiPrefix.back().isHighSurrogate());
}
