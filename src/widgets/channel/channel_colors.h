#pragma once

#include <QColor>

// The fixed colours of the channel components, which do not follow the theme.
namespace orvo::channel_colors {

// Unread badges, destructive menu entries and their confirmations.
inline const QColor kRed = QColor::fromRgb(0xD4, 0x3D, 0x37);
// A permission granted by an override.
inline const QColor kGreen = QColor::fromRgb(0x0C, 0xD9, 0x9D);

// The preview banner of a server the user has not joined.
inline const QColor kPreviewOrange = QColor::fromRgb(0xF5, 0x8A, 0x1F);

} // namespace orvo::channel_colors
