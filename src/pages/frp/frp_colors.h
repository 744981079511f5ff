#pragma once

#include <QColor>

// The fixed colours of the FRP page: the P2P side of the comparison and the three NAT types
// keep their meaning in every theme.
namespace orvo::frp_colors {

inline const QColor kP2pRed(0xE5, 0x39, 0x35);
inline const QColor kP2pDarkRed(0xB7, 0x1C, 0x1C);
inline const QColor kP2pLightRed(0xEF, 0x9A, 0x9A);
inline const QColor kNatOpen(0x43, 0xA0, 0x47);
inline const QColor kNatModerate(0xF9, 0xA8, 0x25);
inline const QColor kNatStrict(0xE5, 0x39, 0x35);

} // namespace orvo::frp_colors
