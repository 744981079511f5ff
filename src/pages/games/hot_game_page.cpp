#include "pages/games/hot_game_page.h"

namespace orvo {

HotGamePage::HotGamePage(const QString& className, QWidget* parent)
    : PlaceholderPage(QStringLiteral("HotGamePage"), {{QStringLiteral("className"), className}}, nullptr,
                      parent) {}

} // namespace orvo
