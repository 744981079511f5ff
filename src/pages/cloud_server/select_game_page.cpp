#include "pages/cloud_server/select_game_page.h"

#include "pages/texts.h"

namespace orvo {

SelectGamePage::SelectGamePage(std::function<void()> onBack, QWidget* parent)
    : PlaceholderPage(QStringLiteral("SelectGamePage"), {}, nullptr, parent) {
    addAction(QString::fromUtf8(page_texts::kBack), std::move(onBack));
}

} // namespace orvo
