#include "utils/preset_color.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(PresetColor, ReadsSixDigitsOpaqueAndEightDigitsAlphaFirst) {
    struct Case {
        const char* text;
        bool readable;
        QRgb argb;
    };
    const Case cases[] = {
        {"#1A2B3C", true, 0xFF1A2B3C},
        {"1A2B3C", true, 0xFF1A2B3C},
        {"#1a2b3c", true, 0xFF1A2B3C},
        {"##1A#2B3C", true, 0xFF1A2B3C}, // every "#" is ignored
        {"#80FF0000", true, 0x80FF0000},
        {"FF3A7BD5", true, 0xFF3A7BD5}, // kept as written, alpha FF
        {"00A1B2C3", true, 0x00A1B2C3},
        {"#12", true, 0xFF000012}, // fewer digits: the number as read
        {"", false, 0},
        {"#", false, 0},
        {"#GG0000", false, 0},
        {"#1234567", false, 0},
        {"#123456789", false, 0},
        {" #123456", false, 0},
        {"+12345", false, 0},
        {"-1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto color = readPresetColor(QString::fromLatin1(c.text));
        ASSERT_EQ(color.has_value(), c.readable);
        if (c.readable) {
            EXPECT_EQ(color->rgba(), c.argb);
        }
    }
}
