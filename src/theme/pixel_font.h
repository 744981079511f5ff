#pragma once

#include "theme/app_theme.h"

#include <QFont>

namespace orvo {

// The app's base font at a pixel size and weight, for paint code.
inline QFont pixelFont(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixels);
    f.setWeight(weight);
    return f;
}

} // namespace orvo
