#pragma once

#include <QColor>

// The fixed colours of the game centre, the same in every theme.
namespace orvo::game_colors {

// The dot before the number of players online.
inline const QColor kOnlineDot(0x3B, 0xA5, 0x5C);
// Status colours of the room screens: what is good, open or allowed, and what is poor, closed or
// failed.
inline const QColor kGood(0x0C, 0xD9, 0x9D);
inline const QColor kPoor(0xD4, 0x3D, 0x37);
// Fair latency, the owner's mark and a relayed connection.
inline const QColor kFair(0xFF, 0xB3, 0x00);
// A member without a measured latency.
inline const QColor kOffline(0x9E, 0x9E, 0x9E);
// The icons of the online-play dialogs.
inline const QColor kNoticeOrange(0xFF, 0x98, 0x00);

} // namespace orvo::game_colors
