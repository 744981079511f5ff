#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// Colour texts as stored by channel roles: "#RRGGBBAA" with alpha LAST, "#RRGGBB" opaque.
// Read by hand: QColor(QString) reads "#AARRGGBB" and would swap alpha and red.
// A gradient text is colour texts joined by ",".
class ColorText {
public:
    // "#RRGGBBAA", upper case.
    static QString colorToHex(const QColor& color);
    // Nothing for an absent, blank or malformed text; the text is not trimmed.
    static std::optional<QColor> hexToColor(const QString& text);
    // Same text (trimmed, case-insensitive), or both readable and the same colour.
    static bool colorsEqual(const QString& a, const QString& b);
    // One colour per ","-separated piece, white where a piece is unreadable.
    static QList<QColor> hexToGradientColors(const QString& text);
    // The paint of a gradient name: with exactly two colours a left-to-right gradient whose second
    // colour is reached 70 px from the text's start (over a fixed 100 x 20 box, clamped beyond);
    // otherwise plain white. Use it as the pen's brush with the painter at the text's origin.
    static QBrush createGradientTextStyle(const QString& text);
};

} // namespace orvo
