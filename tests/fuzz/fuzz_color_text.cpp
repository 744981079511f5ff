// Colour texts from the backend (role colours, gradient names) as the theme and the role colour
// selector read them. Checked besides the sanitizers: a colour that reads writes back to a text
// that reads as the same colour and compares equal; a gradient has one colour per piece; the
// gradient brush is white unless there are exactly two pieces; the selector shows valid colours
// for any text and kind, and every choice it reports is a text that it reads back as that choice.
// Preset colours (card backgrounds) read only from texts of at most eight hexadecimal digits
// besides "#", and an opaque one from at most six.
#include "fuzz_support.h"

#include "theme/color_text.h"
#include "utils/preset_color.h"
#include "widgets/channel/color_selector_rules.h"

#include <QLinearGradient>

using namespace orvo;

namespace {

// The selector shown with a backend text, then fed each of its own choices back.
void checkSelector(const QString& text, const QString& kind) {
    const QColor textColor(0xEE, 0xEE, 0xEE);
    ColorSelectorRules rules(text, kind, textColor);
    fuzz::expect(rules.pickerColor.isValid() && rules.startColor.isValid() && rules.endColor.isValid(),
                 "the selector shows an invalid colour", text);
    if (kind == ColorSelectorRules::kGradient && text != ColorSelectorRules::kDefault)
        fuzz::expect(rules.isCurrentGradientSelected() == (rules.selectedPresetGradient() < 0),
                     "a gradient is both a preset and a custom one", text);

    const ColorSelectorRules::Choice picked = rules.pickColor(rules.pickerColor);
    const std::optional<QColor> back = ColorText::hexToColor(picked.colorText);
    fuzz::expect(back && back->rgba() == rules.pickerColor.rgba(), "a picked colour does not read back",
                 text);
    rules.setInput(picked.colorText, ColorSelectorRules::kSingle, textColor);
    fuzz::expect(rules.pickerColor.rgba() == back->rgba(), "a picked colour is not shown again", text);

    const ColorSelectorRules::Choice gradient = rules.pickGradientEnd(rules.endColor);
    rules.setInput(gradient.colorText, ColorSelectorRules::kGradient, textColor);
    const auto pair = ColorSelectorRules::readGradient(gradient.colorText);
    fuzz::expect(pair && pair->start.rgba() == rules.startColor.rgba() &&
                     pair->end.rgba() == rules.endColor.rgba(),
                 "a picked gradient is not shown again", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));

    if (const std::optional<QColor> color = ColorText::hexToColor(text)) {
        fuzz::expect(color->isValid(), "a colour text read as an invalid colour", text);
        const QString hex = ColorText::colorToHex(*color);
        const std::optional<QColor> again = ColorText::hexToColor(hex);
        fuzz::expect(again && again->rgba() == color->rgba(), "a colour does not read back from its text",
                     text);
        fuzz::expect(ColorText::colorsEqual(text, hex), "a colour text differs from its own written form",
                     text);
    }
    fuzz::expect(ColorText::colorsEqual(text, text), "a colour text differs from itself", text);

    const QList<QColor> gradient = ColorText::hexToGradientColors(text);
    fuzz::expect(gradient.size() == text.count(QLatin1Char(',')) + 1, "a gradient lost or gained pieces",
                 text);
    const QBrush brush = ColorText::createGradientTextStyle(text);
    if (gradient.size() == 2) {
        fuzz::expect(brush.gradient() && brush.gradient()->type() == QGradient::LinearGradient,
                     "two colours give no gradient", text);
    } else {
        fuzz::expect(brush.style() == Qt::SolidPattern && brush.color() == QColor(Qt::white),
                     "a gradient that is not two colours is not plain white", text);
    }

    if (const std::optional<QColor> preset = readPresetColor(text)) {
        QString digits = text;
        digits.remove(QLatin1Char('#'));
        fuzz::expect(preset->isValid() && digits.size() >= 1 && digits.size() <= 8 && digits.size() != 7,
                     "a preset colour read from a text of the wrong length", text);
        fuzz::expect(digits.size() == 8 || preset->alpha() == 255, "a short preset colour is not opaque",
                     text);
    }

    checkSelector(text, ColorSelectorRules::kSingle);
    checkSelector(text, ColorSelectorRules::kGradient);
    return 0;
}
