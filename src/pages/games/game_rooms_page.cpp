#include "pages/games/game_rooms_page.h"

namespace orvo {

GameRoomsPage::GameRoomsPage(const QString& gameId, const QString& gameTitle, const QString& gameClassId,
                             const QString& gameClassName, QWidget* parent)
    : PlaceholderPage(QStringLiteral("GameRoomsPage"),
                      {{QStringLiteral("gameId"), gameId},
                       {QStringLiteral("gameTitle"), gameTitle},
                       {QStringLiteral("gameClassId"), gameClassId},
                       {QStringLiteral("gameClassName"), gameClassName}},
                      nullptr, parent) {}

} // namespace orvo
