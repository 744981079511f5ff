#pragma once

#include <QColor>

// The fixed colours of the channel components, which do not follow the theme.
namespace orvo::channel_colors {

// Unread badges, destructive menu entries and their confirmations.
inline const QColor kRed = QColor::fromRgb(0xD4, 0x3D, 0x37);

} // namespace orvo::channel_colors
