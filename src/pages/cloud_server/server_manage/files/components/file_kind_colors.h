#pragma once

#include <QColor>

namespace orvo::file_kind_colors {

// The kind icons' palette colours; the text colour comes from the theme.
inline constexpr QRgb kAmber = 0xFFFFC107;
inline constexpr QRgb kBlue = 0xFF2196F3;
inline constexpr QRgb kYellow800 = 0xFFF9A825;
inline constexpr QRgb kYellow900 = 0xFFF57F17;
inline constexpr QRgb kGreen = 0xFF4CAF50;
inline constexpr QRgb kOrange = 0xFFFF9800;
inline constexpr QRgb kPurple = 0xFF9C27B0;
inline constexpr QRgb kRed = 0xFFF44336;
inline constexpr QRgb kTeal = 0xFF009688;
inline constexpr QRgb kDeepPurple = 0xFF673AB7;
inline constexpr QRgb kIndigo = 0xFF3F51B5;
inline constexpr QRgb kBrown = 0xFF795548;

} // namespace orvo::file_kind_colors
