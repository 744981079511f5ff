// The rules of a configuration field: the integer reading and the order in which rules apply.
#include "pages/cloud_server/game_settings/config_rule_validator.h"
#include "support/diag_capture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvo;

namespace {

TEST(ParseConfigInteger, ReadsSignDecimalAndHexWithinRange) {
    struct Case {
        const char* text;
        std::optional<qint64> value;
    };
    const Case cases[] = {
        {"0x10", 16},
        {"0X1f", 31},
        {"010", 10},
        {" -7 ", -7},
        {"+3", 3},
        {"-0x10", -16},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"12345678901234567890", std::nullopt},
        {"1.5", std::nullopt},
        {"0x", std::nullopt},
        {"0xg", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"1e3", std::nullopt},
        {"١٢", std::nullopt}, // digits of another script
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseConfigInteger(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(ConfigRuleValidator, LastFailingRuleWins) {
    GameConfigRules integerMaxRegex;
    integerMaxRegex.integer = true;
    integerMaxRegex.maxValue = 10;
    integerMaxRegex.regex = QStringLiteral("^1");
    GameConfigRules integerMin;
    integerMin.integer = true;
    integerMin.minValue = 1;
    GameConfigRules required;
    required.required = true;
    GameConfigRules url;
    url.url = QStringLiteral("^https?://");
    GameConfigRules anywhere;
    anywhere.regex = QStringLiteral("b");

    struct Case {
        const char* name;
        std::optional<GameConfigRules> rules;
        QString text;
        std::optional<QString> message;
    };
    const Case cases[] = {
        {"required and empty", required, "", QStringLiteral("端口不能为空")},
        {"required and filled", required, "x", std::nullopt},
        {"hex passes", integerMin, "0x10", std::nullopt},
        {"a leading zero is decimal", integerMin, "010", std::nullopt},
        {"below the minimum", integerMin, "0", QStringLiteral("最小值为1")},
        {"a fraction", integerMin, "1.5", QStringLiteral("请输入有效的整数")},
        {"twenty digits", integerMin, "12345678901234567890", QStringLiteral("请输入有效的整数")},
        {"max then regex: the regex message", integerMaxRegex, "20", QStringLiteral("格式不正确")},
        {"max alone", integerMaxRegex, "11", QStringLiteral("最大值为10")},
        {"empty skips the integer rules", integerMaxRegex, "", std::nullopt},
        {"no rules accept the empty text", std::nullopt, "", std::nullopt},
        {"empty rules accept anything", GameConfigRules{}, "anything", std::nullopt},
        {"url unmatched", url, "ftp://x", QStringLiteral("请输入有效的URL")},
        {"url matched", url, "https://a", std::nullopt},
        {"a match anywhere is enough", anywhere, "abc", std::nullopt},
        {"a long text fails the pattern", anywhere, QString(5000, u'b'), QStringLiteral("格式不正确")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConfigRuleValidator(c.rules).validate(QStringLiteral("端口"), c.text), c.message);
    }
}

TEST(ConfigRuleValidator, PatternThatDoesNotCompileCountsAsAbsent) {
    test::DiagCapture diag;
    GameConfigRules rules;
    rules.regex = QStringLiteral("([a-z");
    rules.url = QStringLiteral("(");
    const ConfigRuleValidator validator(rules);
    EXPECT_EQ(validator.validate(QStringLiteral("名称"), QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(validator.validate(QStringLiteral("名称"), QString(5000, u'a')), std::nullopt);
    ASSERT_EQ(diag.lines().size(), 2); // once per pattern, not per validation
    EXPECT_TRUE(diag.contains(QStringLiteral("([a-z")));
}

} // namespace
