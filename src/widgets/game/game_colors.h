#pragma once

#include <QColor>

// The fixed colours of the game centre, the same in every theme.
namespace orvo::game_colors {

// The dot before the number of players online.
inline const QColor kOnlineDot(0x3B, 0xA5, 0x5C);

} // namespace orvo::game_colors
