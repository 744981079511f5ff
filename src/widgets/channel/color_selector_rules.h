#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// What the role colour selector shows and reports, without a widget. The selector owns no data:
// it is given a role's colour text and kind, and every choice is reported as a new text and kind
// for the owner to store and give back through setInput(). Colour texts are written with
// ColorText::colorToHex (alpha last) and read with ColorText::hexToColor. `textColor` is the
// theme's text colour of the moment, the colour that "#DEFAULT" stands for.
struct ColorSelectorRules {
    struct GradientPreset {
        QColor start;
        QColor end;
    };
    // A choice as the selector reports it.
    struct Choice {
        QString colorText;
        QString kind;
        bool operator==(const Choice&) const = default;
    };

    static const QString kDefault;  // "#DEFAULT"
    static const QString kSingle;   // "single"
    static const QString kGradient; // "gradient"

    static const QList<QColor>& presetColors();
    static const QList<GradientPreset>& presetGradients();
    static QString colorText(const QColor& color);
    static QString gradientText(const QColor& start, const QColor& end);
    // The two colours of a gradient text with exactly two parts, each falling back to its end of
    // the first preset gradient when it does not read; none for any other number of parts.
    static std::optional<GradientPreset> readGradient(const QString& text);

    ColorSelectorRules(QString colorText, QString kind, QColor textColor);

    // The owner's new colour text and kind. False (nothing to redraw) when both are unchanged.
    bool setInput(const QString& colorText, const QString& kind, const QColor& textColor);

    // The kind buttons, also for the kind already shown: the kind's first preset.
    Choice chooseKind(const QString& kind);
    // The default swatch: "#DEFAULT" in the kind shown.
    Choice chooseDefault() const;
    Choice choosePresetColor(int index);
    Choice choosePresetGradient(int index);
    // Each change in the custom-colour picker.
    Choice pickColor(const QColor& color);
    // Each change in the start or end picker of a custom gradient.
    Choice pickGradientStart(const QColor& color);
    Choice pickGradientEnd(const QColor& color);

    // Any kind other than "single" is drawn as a gradient.
    bool showsGradient() const { return selectedType != kSingle; }
    bool isDefaultSelected() const { return input == kDefault; }
    // With a gradient shown: the text is exactly a preset gradient's; otherwise a preset colour
    // equals it by ColorText::colorsEqual.
    bool isPresetColor(const QString& text) const;
    // A gradient is shown, and the input is neither "#DEFAULT" nor a preset gradient's text.
    bool isCurrentGradientSelected() const;
    // The outlined preset: the input equals its text exactly; -1 for none.
    int selectedPresetColor() const;
    int selectedPresetGradient() const;
    // The custom single-colour swatch shows the rainbow (and a thin border) for "#DEFAULT" and the
    // presets; otherwise it is filled with the input's colour (none when it reads none) and
    // outlined in the primary colour.
    bool customSwatchShowsRainbow() const;
    std::optional<QColor> customSwatchFill() const;

    QString input;        // the colour text given
    QString inputKind;    // the kind given
    QString selectedType; // the kind shown
    QColor pickerColor;   // the custom picker opens on it
    QColor startColor;    // the start and end pickers open on these
    QColor endColor;

private:
    void takeSingle(const QColor& textColor);
    void takeGradient();
};

} // namespace orvo
