#pragma once

#include <QColor>

// The fixed colours of unread badges: the same red in every theme.
namespace orvo::badge_colors {

inline constexpr QRgb kBadgeRed = 0xFFD43D37;
inline constexpr QRgb kBadgeText = 0xFFFFFFFF;

} // namespace orvo::badge_colors
