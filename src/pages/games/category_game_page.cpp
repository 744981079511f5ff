#include "pages/games/category_game_page.h"

namespace orvo {

CategoryGamePage::CategoryGamePage(const QString& classId, const QString& className,
                                   const std::optional<QString>& search, QWidget* parent)
    : PlaceholderPage(QStringLiteral("CategoryGamePage"),
                      {{QStringLiteral("classId"), classId},
                       {QStringLiteral("className"), className},
                       {QStringLiteral("search"), search}},
                      nullptr, parent) {}

} // namespace orvo
