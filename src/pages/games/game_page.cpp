#include "pages/games/game_page.h"

namespace orvo {

GamePage::GamePage(const QString& category, QWidget* child, QWidget* parent)
    : PlaceholderPage(QStringLiteral("GamePage"), {{QStringLiteral("category"), category}}, child, parent) {}

void GamePage::setCategory(const QString& category) {
    setArgument(QStringLiteral("category"), category);
}

} // namespace orvo
