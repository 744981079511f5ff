#pragma once

#include <QRgb>

// Fixed colours of the user widgets.
namespace orvo::user_colors {

inline constexpr QRgb kOnline = 0xFF3BA55C;
inline constexpr QRgb kOffline = 0xFF747F8D;

} // namespace orvo::user_colors
