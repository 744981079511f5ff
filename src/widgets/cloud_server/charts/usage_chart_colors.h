#pragma once

#include <QColor>

namespace orvo::usage_chart_colors {

// The fixed colours of the resource charts; everything else comes from the theme.
inline const QColor kBlue(0x21, 0x96, 0xF3);
inline const QColor kCyan(0x00, 0xBC, 0xD4);
inline const QColor kPurple(0x9C, 0x27, 0xB0);
inline const QColor kDeepPurple(0x67, 0x3A, 0xB7);
inline const QColor kGreen(0x4C, 0xAF, 0x50);
inline const QColor kOrange(0xFF, 0x98, 0x00);
inline const QColor kRed(0xF4, 0x43, 0x36);

// The colour of a usage percentage: red from 80, orange from 60, green below.
inline QColor levelColor(double percent) {
    return percent >= 80 ? kRed : percent >= 60 ? kOrange : kGreen;
}

} // namespace orvo::usage_chart_colors
