#include "utils/file_size_formatter.h"
#include "utils/random_utils.h"
#include "utils/string_formatter.h"
#include "utils/translations.h"
#include "utils/type_converter.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace orvo;

TEST(FileSizeFormatter, Bytes) {
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {-5, "0 B"},
        {0, "0 B"},
        {1, "1 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {1048575, "1024 KB"},
        {1048576, "1 MB"},
        {1073741824, "1 GB"},
        {1099511627776LL, "1 TB"},
        {1125899906842624LL, "1 PB"},
        {1152921504606846976LL, "1 EB"},
        {5 * 1024 * 1024 + 256 * 1024, "5.25 MB"},
        {1234567, "1.18 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(FileSizeFormatter::formatBytes(c.bytes), QString::fromUtf8(c.text));
    }
}

TEST(FileSizeFormatter, MegabytesAndNumbers) {
    const struct {
        qint64 mb;
        const char* text;
    } sizes[] = {{0, "0 MB"},      {512, "512 MB"},      {1023, "1023 MB"}, {1024, "1 GB"},
                 {1536, "1.5 GB"}, {1048575, "1024 GB"}, {1048576, "1 TB"}, {3 * 1048576 / 2, "1.5 TB"}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.mb);
        EXPECT_EQ(FileSizeFormatter::formatMB(c.mb), QString::fromUtf8(c.text));
    }
    const struct {
        double value;
        const char* text;
    } numbers[] = {{2.5, "2.5"},    {3.0, "3"},   {0.004, "0"},  {0.005, "0.01"},
                   {10.10, "10.1"}, {100, "100"}, {-0.004, "0"}, {-1.25, "-1.25"}};
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FileSizeFormatter::formatNumber(c.value), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(FileSizeFormatter::mbToBytes(3), 3 * 1048576);
}

TEST(StringFormatter, Amounts) {
    const struct {
        const char* amount;
        const char* text;
    } cases[] = {
        {"", "--"},
        {"1234567.891", "1,234,567.891"},
        {"1000", "1,000"},
        {"100", "100"},
        {"12.3.4", "12.3"},
        {"-1234", "-1,234"},
        {"0.5", "0.5"},
        {".5", ".5"},
        {"1234.", "1,234."},
        {"¥12345", "¥12,345"},
        {"1234567890", "1,234,567,890"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(StringFormatter::formatAmount(QString::fromUtf8(c.amount)), QString::fromUtf8(c.text));
    }
}

TEST(Translations, ChineseByDefaultKeyOtherwise) {
    EXPECT_EQ(Translations::t("确定加入"), QStringLiteral("确定加入"));
    EXPECT_EQ(Translations::t("推荐频道", "en"), QStringLiteral("Recommended Channels"));
    EXPECT_EQ(Translations::t("取消", "en"), QStringLiteral("Cancel"));
    EXPECT_EQ(Translations::t("没有这个键"), QStringLiteral("没有这个键"));
    EXPECT_EQ(Translations::t("确定", "fr"), QStringLiteral("确定"));
}

TEST(TypeConverter, LooseValues) {
    const struct {
        Json value;
        qint64 number;
        const char* text;
    } cases[] = {
        {Json(), 0, ""},         {Json(42), 42, "42"},         {Json("42"), 42, "42"},
        {Json("4x"), 0, "4x"},   {Json(3.9), 3, "3.9"},        {Json(-3.9), -3, "-3.9"},
        {Json(true), 0, "true"}, {Json::array({1}), 0, "[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(TypeConverter::parseInt(c.value), c.number);
        EXPECT_EQ(TypeConverter::parseString(c.value), QString::fromUtf8(c.text));
    }
}

TEST(RandomUtils, FourCharactersOfTheAlphabet) {
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString s = RandomUtils::generateRandomString();
        ASSERT_EQ(s.size(), 4);
        for (QChar c : s)
            EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << s.toStdString();
        seen.insert(s);
    }
    EXPECT_GT(seen.size(), 40);
}
