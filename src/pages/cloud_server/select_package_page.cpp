#include "pages/cloud_server/select_package_page.h"

#include "pages/texts.h"

namespace orvo {

SelectPackagePage::SelectPackagePage(const QString& gameId, const QString& gameName,
                                     std::function<void()> onBack, QWidget* parent)
    : PlaceholderPage(QStringLiteral("SelectPackagePage"),
                      {{QStringLiteral("gameId"), gameId}, {QStringLiteral("gameName"), gameName}}, nullptr,
                      parent) {
    addAction(QString::fromUtf8(page_texts::kBack), std::move(onBack));
}

} // namespace orvo
