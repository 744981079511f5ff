#pragma once

#include <QColor>

// The fixed colours of toasts: they look the same in every theme.
namespace orvo::toast_colors {

inline constexpr QRgb kSuccess = 0xFF4CAF50;    // green
inline constexpr QRgb kError = 0xFFF44336;      // red
inline constexpr QRgb kWarning = 0xFFFF9800;    // orange
inline constexpr QRgb kInfo = 0xFF2196F3;       // blue
inline constexpr QRgb kForeground = 0xFFFFFFFF; // icon and text
inline constexpr QRgb kShadow = 0x1A000000;     // black at 10 %

} // namespace orvo::toast_colors
