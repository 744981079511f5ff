#pragma once

#include <QFont>
#include <cmath>

namespace orvo {

// `font` made `factor` times larger, whether its size was given in points or in pixels (the
// theme sets pixel sizes, and then the point size reads as -1).
inline QFont scaledFont(QFont font, double factor) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * factor))));
    return font;
}

// The application's font at `pixelSize` pixels: the theme gives sizes in pixels.
inline QFont pixelFont(int pixelSize, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace orvo
