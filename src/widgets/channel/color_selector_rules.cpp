#include "widgets/channel/color_selector_rules.h"

#include "theme/color_text.h"

#include <QStringList>

namespace orvo {

namespace {

QColor rgb(QRgb value) {
    return QColor::fromRgb(value);
}

} // namespace

const QString ColorSelectorRules::kDefault = QStringLiteral("#DEFAULT");
const QString ColorSelectorRules::kSingle = QStringLiteral("single");
const QString ColorSelectorRules::kGradient = QStringLiteral("gradient");

const QList<QColor>& ColorSelectorRules::presetColors() {
    static const QList<QColor> colors{
        rgb(0xE74C3C), rgb(0xE67E22), rgb(0xF1C40F), rgb(0x2ECC71), rgb(0x3498DB),
        rgb(0x9B59B6), rgb(0x1ABC9C), rgb(0x34495E), rgb(0xBE2EDD), rgb(0x95A5A6),
        rgb(0xC0392B), rgb(0xD35400), rgb(0xF39C12), rgb(0x27AE60), rgb(0x2980B9),
        rgb(0x8E44AD), rgb(0x16A085), rgb(0x2C3E50), rgb(0xA71DCF), rgb(0x7F8C8D),
    };
    return colors;
}

const QList<ColorSelectorRules::GradientPreset>& ColorSelectorRules::presetGradients() {
    static const QList<GradientPreset> gradients{
        {rgb(0xFE8C00), rgb(0xF83600)}, {rgb(0x43CEA2), rgb(0x185A9D)}, {rgb(0x30E8BF), rgb(0xFF8235)},
        {rgb(0x667EEA), rgb(0x764BA2)}, {rgb(0xFC5C7D), rgb(0x6A82FB)}, {rgb(0xFFA17F), rgb(0x00223E)},
        {rgb(0x00C9FF), rgb(0x92FE9D)}, {rgb(0xF7971E), rgb(0xFFD200)}, {rgb(0x536976), rgb(0x292E49)},
        {rgb(0xB06AB3), rgb(0x4568DC)}, {rgb(0x11998E), rgb(0x38EF7D)}, {rgb(0xFC466B), rgb(0x3F5EFB)},
        {rgb(0x00B4DB), rgb(0x0083B0)}, {rgb(0xF7971E), rgb(0xFF5858)}, {rgb(0x43C6AC), rgb(0x191654)},
        {rgb(0x4568DC), rgb(0xB06AB3)}, {rgb(0x3CA55C), rgb(0xB5AC49)}, {rgb(0xDD5E89), rgb(0xF7BB97)},
        {rgb(0x232526), rgb(0x414345)}, {rgb(0x1D4350), rgb(0xA43931)},
    };
    return gradients;
}

QString ColorSelectorRules::colorText(const QColor& color) {
    return ColorText::colorToHex(color);
}

QString ColorSelectorRules::gradientText(const QColor& start, const QColor& end) {
    return colorText(start) + QLatin1Char(',') + colorText(end);
}

std::optional<ColorSelectorRules::GradientPreset> ColorSelectorRules::readGradient(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    const GradientPreset& first = presetGradients().front();
    return GradientPreset{ColorText::hexToColor(parts[0]).value_or(first.start),
                          ColorText::hexToColor(parts[1]).value_or(first.end)};
}

ColorSelectorRules::ColorSelectorRules(QString colorText, QString kind, QColor textColor)
    : input(std::move(colorText)), inputKind(std::move(kind)), selectedType(inputKind) {
    if (input == kDefault)
        pickerColor = startColor = endColor = textColor;
    else if (inputKind == kGradient)
        takeGradient();
    else
        takeSingle(textColor);
}

bool ColorSelectorRules::setInput(const QString& colorText, const QString& kind, const QColor& textColor) {
    if (colorText == input && kind == inputKind)
        return false;
    input = colorText;
    inputKind = kind;
    if (input == kDefault) {
        selectedType = kind;
        pickerColor = startColor = endColor = textColor;
    } else if (kind == kGradient) {
        // A gradient text of any other shape shows the first preset, as at creation, so the
        // selector always shows what the role holds.
        selectedType = kGradient;
        takeGradient();
    } else {
        selectedType = kind;
        takeSingle(textColor);
    }
    return true;
}

void ColorSelectorRules::takeSingle(const QColor& textColor) {
    pickerColor = startColor = endColor = ColorText::hexToColor(input).value_or(textColor);
}

void ColorSelectorRules::takeGradient() {
    const GradientPreset gradient = readGradient(input).value_or(presetGradients().front());
    startColor = gradient.start;
    endColor = gradient.end;
    pickerColor = startColor;
}

ColorSelectorRules::Choice ColorSelectorRules::chooseKind(const QString& kind) {
    selectedType = kind;
    if (kind == kGradient) {
        const GradientPreset& first = presetGradients().front();
        startColor = first.start;
        endColor = first.end;
        return {gradientText(startColor, endColor), kind};
    }
    pickerColor = presetColors().front();
    return {colorText(pickerColor), kind};
}

ColorSelectorRules::Choice ColorSelectorRules::chooseDefault() const {
    return {kDefault, selectedType};
}

ColorSelectorRules::Choice ColorSelectorRules::choosePresetColor(int index) {
    return pickColor(presetColors().at(index));
}

ColorSelectorRules::Choice ColorSelectorRules::choosePresetGradient(int index) {
    const GradientPreset& preset = presetGradients().at(index);
    startColor = preset.start;
    endColor = preset.end;
    return {gradientText(startColor, endColor), selectedType};
}

ColorSelectorRules::Choice ColorSelectorRules::pickColor(const QColor& color) {
    pickerColor = color;
    return {colorText(color), selectedType};
}

ColorSelectorRules::Choice ColorSelectorRules::pickGradientStart(const QColor& color) {
    startColor = color;
    return {gradientText(startColor, endColor), selectedType};
}

ColorSelectorRules::Choice ColorSelectorRules::pickGradientEnd(const QColor& color) {
    endColor = color;
    return {gradientText(startColor, endColor), selectedType};
}

bool ColorSelectorRules::isPresetColor(const QString& text) const {
    if (showsGradient()) {
        for (const GradientPreset& preset : presetGradients())
            if (text == gradientText(preset.start, preset.end))
                return true;
        return false;
    }
    for (const QColor& preset : presetColors())
        if (ColorText::colorsEqual(colorText(preset), text))
            return true;
    return false;
}

bool ColorSelectorRules::isCurrentGradientSelected() const {
    return showsGradient() && input != kDefault && selectedPresetGradient() < 0;
}

int ColorSelectorRules::selectedPresetColor() const {
    const QList<QColor>& presets = presetColors();
    for (int i = 0; i < presets.size(); ++i)
        if (input == colorText(presets[i]))
            return i;
    return -1;
}

int ColorSelectorRules::selectedPresetGradient() const {
    const QList<GradientPreset>& presets = presetGradients();
    for (int i = 0; i < presets.size(); ++i)
        if (input == gradientText(presets[i].start, presets[i].end))
            return i;
    return -1;
}

bool ColorSelectorRules::customSwatchShowsRainbow() const {
    return isDefaultSelected() || isPresetColor(input);
}

std::optional<QColor> ColorSelectorRules::customSwatchFill() const {
    if (customSwatchShowsRainbow())
        return std::nullopt;
    return ColorText::hexToColor(input);
}

} // namespace orvo
