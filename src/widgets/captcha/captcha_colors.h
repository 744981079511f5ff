#pragma once

#include <QRgb>

// Fixed colours of the slider captcha's card, which is drawn light in every theme.
namespace orvo::captcha_colors {

inline constexpr QRgb kCard = 0xFFFFFFFF;
inline constexpr QRgb kImageGround = 0xFFEEEEEE;
inline constexpr QRgb kTrack = 0xFFF0F0F0;
inline constexpr QRgb kTrackBorder = 0xFFE0E0E0;
inline constexpr QRgb kMutedText = 0xFF757575;
inline constexpr QRgb kSuccess = 0xFF4CAF50;
inline constexpr QRgb kFailure = 0xFFF44336;
inline constexpr QRgb kKnobShadow = 0x33000000;

} // namespace orvo::captcha_colors
