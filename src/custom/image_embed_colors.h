#pragma once

#include <QRgb>

// Fixed colours of a message picture's failure box, the same in every theme.
namespace orvo::image_embed_colors {

inline constexpr QRgb kFailureBox = 0xFFEEEEEE;  // grey 200
inline constexpr QRgb kFailureIcon = 0xFF9E9E9E; // grey 500
inline constexpr QRgb kFailureText = 0xFF757575; // grey 600

} // namespace orvo::image_embed_colors
