#include "theme/color_text.h"

#include <QLinearGradient>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

struct HexCase {
    const char* text;
    bool valid;
    QRgb rgba; // QRgb is AARRGGBB
};

} // namespace

TEST(ColorText, HexToColorReadsAlphaLast) {
    const HexCase cases[] = {
        {"#0A0B0C0D", true, 0x0D0A0B0C}, // alpha is the LAST pair
        {"#123456", true, 0xFF123456},   // six digits: opaque
        {"#aabbccdd", true, 0xDDAABBCC}, // either case
        {"#FF000080", true, 0x80FF0000},
        {"#12345", false, 0}, // five digits
        {"#1234567", false, 0},
        {"#123456789", false, 0},
        {"123456", false, 0},    // no "#"
        {" #123456", false, 0},  // not trimmed
        {"#12345G", false, 0},   // not hexadecimal
        {"#+1234567", false, 0}, // no sign accepted
        {"#", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"##123456", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto color = ColorText::hexToColor(QString::fromLatin1(c.text));
        ASSERT_EQ(color.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(color->rgba(), c.rgba);
        }
    }
    EXPECT_FALSE(ColorText::hexToColor(QString()).has_value());
}

TEST(ColorText, ColorToHexWritesUpperCaseAlphaLast) {
    EXPECT_EQ(ColorText::colorToHex(QColor(255, 0, 0)), "#FF0000FF");
    EXPECT_EQ(ColorText::colorToHex(QColor(10, 11, 12, 13)), "#0A0B0C0D");
    const QColor back = *ColorText::hexToColor(ColorText::colorToHex(QColor(0xAB, 0xCD, 0xEF, 0x12)));
    EXPECT_EQ(back.rgba(), QColor(0xAB, 0xCD, 0xEF, 0x12).rgba());
}

TEST(ColorText, ColorsEqual) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"  #aabbcc ", "#AABBCCFF", true},
        {"#ff0000", "#FF0000FF", true},
        {"#GG0000", "#GG0000", true}, // same text, though no colour
        {"#gg0000", " #GG0000", true},
        {"#GG0000", "#GG0001", false},
        {"x", "y", false},
        {"#FF0000", "#FF0000FE", false},
        {"#FF0000", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        EXPECT_EQ(ColorText::colorsEqual(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.equal);
    }
}

TEST(ColorText, GradientColorsKeepOrderAndFallBackToWhite) {
    const QList<QColor> colors = ColorText::hexToGradientColors("#FF0000FF,#00FF00, #0000FF,bad,");
    ASSERT_EQ(colors.size(), 5);
    EXPECT_EQ(colors[0].rgba(), 0xFFFF0000);
    EXPECT_EQ(colors[1].rgba(), 0xFF00FF00);
    EXPECT_EQ(colors[2].rgba(), 0xFFFFFFFF); // a blank before "#" is not trimmed away
    EXPECT_EQ(colors[3].rgba(), 0xFFFFFFFF);
    EXPECT_EQ(colors[4].rgba(), 0xFFFFFFFF);
}

TEST(ColorText, GradientTextStyleNeedsExactlyTwoColours) {
    for (const char* text : {"#FF0000", "#FF0000,#00FF00,#0000FF", ""}) {
        SCOPED_TRACE(text);
        const QBrush brush = ColorText::createGradientTextStyle(QString::fromLatin1(text));
        EXPECT_EQ(brush.style(), Qt::SolidPattern);
        EXPECT_EQ(brush.color().rgba(), 0xFFFFFFFF);
    }

    const QBrush brush = ColorText::createGradientTextStyle("#FF0000FF,#00FF0080");
    ASSERT_EQ(brush.style(), Qt::LinearGradientPattern);
    const auto* gradient = static_cast<const QLinearGradient*>(brush.gradient());
    EXPECT_EQ(gradient->start().x(), 0);
    EXPECT_EQ(gradient->finalStop().x(), 100); // fixed box: 70 px to the second colour
    EXPECT_EQ(gradient->spread(), QGradient::PadSpread);
    const QGradientStops stops = gradient->stops();
    ASSERT_EQ(stops.size(), 2);
    EXPECT_DOUBLE_EQ(stops[0].first, 0.0);
    EXPECT_EQ(stops[0].second.rgba(), 0xFFFF0000);
    EXPECT_DOUBLE_EQ(stops[1].first, 0.7);
    EXPECT_EQ(stops[1].second.rgba(), 0x8000FF00);

    // A blank after the comma makes the second colour unreadable: red to white.
    const QBrush blank = ColorText::createGradientTextStyle("#FF0000, #00FF00");
    ASSERT_EQ(blank.style(), Qt::LinearGradientPattern);
    EXPECT_EQ(blank.gradient()->stops()[1].second.rgba(), 0xFFFFFFFF);
}
