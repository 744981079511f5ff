// Colour texts from the backend (role colours, gradient names) as the theme reads them.
// Checked besides the sanitizers: a colour that reads writes back to a text that reads as the
// same colour and compares equal; a gradient has one colour per piece; the gradient brush is
// white unless there are exactly two pieces. Preset colours (card backgrounds) read only from
// texts of at most eight hexadecimal digits besides "#", and an opaque one from at most six.
#include "fuzz_support.h"

#include "theme/color_text.h"
#include "utils/preset_color.h"

#include <QLinearGradient>

using namespace orvo;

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
    return 0;
}
