// The role colour selector's rules: what it shows for a role's colour and what each choice reports.
#include "widgets/channel/color_selector_rules.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

using Rules = ColorSelectorRules;
using Choice = ColorSelectorRules::Choice;

const QColor kText(0xEE, 0xEE, 0xEE);

struct ShownCase {
    const char* text;
    const char* kind;
    bool defaultOutlined;
    int presetOutlined;   // -1: none
    int gradientOutlined; // -1: none
    bool rainbow;         // the custom swatch
    bool customGradient;  // the pill shows the role's own gradient
    const char* start;    // the start picker opens on it
    const char* end;
};

} // namespace

TEST(ColorSelectorRules, ShowsWhatTheRoleHolds) {
    const ShownCase cases[] = {
        {"#DEFAULT", "single", true, -1, -1, true, false, "#EEEEEEFF", "#EEEEEEFF"},
        {"#E74C3CFF", "single", false, 0, -1, true, false, "#E74C3CFF", "#E74C3CFF"},
        // Not the preset's text, yet its colour: no preset outlined, the custom swatch stays a rainbow.
        {"#e74c3c", "single", false, -1, -1, true, false, "#E74C3CFF", "#E74C3CFF"},
        {"#7F8C8DFF", "single", false, 19, -1, true, false, "#7F8C8DFF", "#7F8C8DFF"},
        {"#123456FF", "single", false, -1, -1, false, false, "#123456FF", "#123456FF"},
        {"nonsense", "single", false, -1, -1, false, false, "#EEEEEEFF", "#EEEEEEFF"},
        {"#FE8C00FF,#F83600FF", "gradient", false, -1, 0, true, false, "#FE8C00FF", "#F83600FF"},
        {"#1D4350FF,#A43931FF", "gradient", false, -1, 19, true, false, "#1D4350FF", "#A43931FF"},
        {"#111111FF,#222222FF", "gradient", false, -1, -1, true, true, "#111111FF", "#222222FF"},
        // An unreadable part falls back to its end of the first preset gradient.
        {"oops,#222222FF", "gradient", false, -1, -1, true, true, "#FE8C00FF", "#222222FF"},
        {"#111111FF,", "gradient", false, -1, -1, true, true, "#111111FF", "#F83600FF"},
        // Not two parts: the first preset gradient.
        {"#111111FF,#222222FF,#333333FF", "gradient", false, -1, -1, true, true, "#FE8C00FF", "#F83600FF"},
        {"#DEFAULT", "gradient", true, -1, -1, true, false, "#EEEEEEFF", "#EEEEEEFF"},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.kind);
        const Rules rules(QString::fromLatin1(c.text), QString::fromLatin1(c.kind), kText);
        EXPECT_EQ(rules.isDefaultSelected(), c.defaultOutlined);
        EXPECT_EQ(rules.selectedPresetColor(), c.presetOutlined);
        EXPECT_EQ(rules.selectedPresetGradient(), c.gradientOutlined);
        if (!rules.showsGradient()) {
            EXPECT_EQ(rules.customSwatchShowsRainbow(), c.rainbow);
        }
        EXPECT_EQ(rules.isCurrentGradientSelected(), c.customGradient);
        EXPECT_EQ(Rules::colorText(rules.startColor), c.start);
        EXPECT_EQ(Rules::colorText(rules.endColor), c.end);
    }
}

TEST(ColorSelectorRules, CustomSwatchFillAndPickerColour) {
    const Rules own(QStringLiteral("#12345680"), Rules::kSingle, kText);
    ASSERT_TRUE(own.customSwatchFill().has_value());
    EXPECT_EQ(own.customSwatchFill()->rgba(), qRgba(0x12, 0x34, 0x56, 0x80));
    EXPECT_EQ(Rules::colorText(own.pickerColor), "#12345680");
    // Unreadable: no fill, the picker opens on the text colour.
    const Rules bad(QStringLiteral("#12"), Rules::kSingle, kText);
    EXPECT_FALSE(bad.customSwatchFill().has_value());
    EXPECT_FALSE(bad.customSwatchShowsRainbow());
    EXPECT_EQ(bad.pickerColor, kText);
    // A gradient opens the custom picker on its start colour.
    const Rules gradient(QStringLiteral("#111111FF,#222222FF"), Rules::kGradient, kText);
    EXPECT_EQ(Rules::colorText(gradient.pickerColor), "#111111FF");
}

TEST(ColorSelectorRules, ChoicesReport) {
    Rules rules(QStringLiteral("#123456FF"), Rules::kSingle, kText);
    // Each kind button reports its first preset, also for the kind already shown.
    EXPECT_EQ(rules.chooseKind(Rules::kSingle), (Choice{"#E74C3CFF", "single"}));
    EXPECT_EQ(Rules::colorText(rules.pickerColor), "#E74C3CFF");
    EXPECT_EQ(rules.chooseKind(Rules::kGradient), (Choice{"#FE8C00FF,#F83600FF", "gradient"}));
    EXPECT_EQ(rules.selectedType, Rules::kGradient);
    EXPECT_EQ(rules.chooseKind(Rules::kGradient), (Choice{"#FE8C00FF,#F83600FF", "gradient"}));
    // The default swatch reports the kind shown and changes nothing.
    EXPECT_EQ(rules.chooseDefault(), (Choice{"#DEFAULT", "gradient"}));
    EXPECT_EQ(rules.selectedType, Rules::kGradient);

    EXPECT_EQ(rules.choosePresetGradient(11), (Choice{"#FC466BFF,#3F5EFBFF", "gradient"}));
    EXPECT_EQ(rules.pickGradientEnd(QColor(1, 2, 3, 4)), (Choice{"#FC466BFF,#01020304", "gradient"}));
    EXPECT_EQ(rules.pickGradientStart(QColor(0xAA, 0xBB, 0xCC)), (Choice{"#AABBCCFF,#01020304", "gradient"}));

    rules.chooseKind(Rules::kSingle);
    EXPECT_EQ(rules.choosePresetColor(4), (Choice{"#3498DBFF", "single"}));
    // A custom colour keeps its alpha, written last.
    EXPECT_EQ(rules.pickColor(QColor(0x12, 0x34, 0x56, 0x7F)), (Choice{"#1234567F", "single"}));
    EXPECT_EQ(rules.pickerColor.alpha(), 0x7F);
}

TEST(ColorSelectorRules, NewInput) {
    Rules rules(QStringLiteral("#123456FF"), Rules::kSingle, kText);
    EXPECT_FALSE(rules.setInput(QStringLiteral("#123456FF"), Rules::kSingle, kText)); // unchanged

    EXPECT_TRUE(rules.setInput(QStringLiteral("#111111FF,#222222FF"), Rules::kGradient, kText));
    EXPECT_EQ(rules.selectedType, Rules::kGradient);
    EXPECT_EQ(Rules::colorText(rules.endColor), "#222222FF");
    EXPECT_EQ(Rules::colorText(rules.pickerColor), "#111111FF");

    // A gradient that is not two colours shows the first preset gradient, as at creation.
    rules.setInput(QStringLiteral("#ABCDEFFF"), Rules::kSingle, kText);
    EXPECT_TRUE(rules.setInput(QStringLiteral("#ABCDEFFF"), Rules::kGradient, kText));
    EXPECT_EQ(rules.selectedType, Rules::kGradient);
    EXPECT_EQ(Rules::colorText(rules.startColor), "#FE8C00FF");
    EXPECT_EQ(Rules::colorText(rules.endColor), "#F83600FF");
    EXPECT_TRUE(rules.isCurrentGradientSelected());

    const QColor light(0x11, 0x11, 0x11);
    EXPECT_TRUE(rules.setInput(Rules::kDefault, Rules::kSingle, light));
    EXPECT_EQ(rules.selectedType, Rules::kSingle);
    EXPECT_EQ(rules.pickerColor, light);
    EXPECT_EQ(rules.endColor, light);

    // Another kind is drawn as a gradient with neither kind marked.
    EXPECT_TRUE(rules.setInput(QStringLiteral("#ABCDEFFF"), QStringLiteral("rainbow"), kText));
    EXPECT_TRUE(rules.showsGradient());
    EXPECT_EQ(rules.selectedType, "rainbow");
    EXPECT_EQ(Rules::colorText(rules.startColor), "#ABCDEFFF");
}

TEST(ColorSelectorRules, PresetTextsAndIsPresetColor) {
    ASSERT_EQ(Rules::presetColors().size(), 20);
    ASSERT_EQ(Rules::presetGradients().size(), 20);
    const Rules single(QStringLiteral("#DEFAULT"), Rules::kSingle, kText);
    EXPECT_TRUE(single.isPresetColor(QStringLiteral(" #2ecc71 ")));
    EXPECT_TRUE(single.isPresetColor(QStringLiteral("#2ECC71FF")));
    EXPECT_FALSE(single.isPresetColor(QStringLiteral("#2ECC7180")));
    // With a gradient shown only a preset gradient's exact text counts.
    const Rules gradient(QStringLiteral("#DEFAULT"), Rules::kGradient, kText);
    EXPECT_TRUE(gradient.isPresetColor(QStringLiteral("#43CEA2FF,#185A9DFF")));
    EXPECT_FALSE(gradient.isPresetColor(QStringLiteral("#43cea2ff,#185a9dff")));
    EXPECT_FALSE(gradient.isPresetColor(QStringLiteral("#2ECC71FF")));
}
