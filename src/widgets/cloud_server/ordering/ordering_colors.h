#pragma once

#include <QColor>

namespace orvo::ordering_colors {

// The discount badge of a billing cycle: a gradient from the top left to the bottom right and its
// soft glow. The same in every theme.
inline const QColor kBadgeStart{0xFF, 0x6B, 0x00};
inline const QColor kBadgeEnd{0xFF, 0x3D, 0x00};
// The thumb of the node strip's scroll bar, always shown.
inline const QColor kNodeScrollThumb{0x80, 0x80, 0x80, 0x80};
// The price in the purchase page's bottom bar.
inline const QColor kPrice{0xFF, 0x6B, 0x00};

} // namespace orvo::ordering_colors
