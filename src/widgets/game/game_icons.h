#pragma once

#include <QIcon>
#include <QString>

namespace orvo {

// Registers resources/games.qrc (the game centre's icons and the FRP page's pictures) once.
void initGameResources();

// The line icons of the game centre and the FRP page ("search", "campaign", "flame", …); tint
// them with TintedIcon.
QIcon gameIcon(const QString& name);

} // namespace orvo
