#include "widgets/settings/settings_stand_in_page.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"

#include <QVBoxLayout>

namespace orvo {

SettingsStandInPage::SettingsStandInPage(const QString& title, const QString& id, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);
    column->addWidget(new ThemedLabel(
        title, [] { return ThemeHelper::textColor(); }, 20, this, QFont::Bold));
    auto* idLabel = new ThemedLabel(
        id, [] { return ThemeHelper::secondaryTextColor(); }, 14, this);
    idLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(idLabel);
    column->addStretch(1);
}

} // namespace orvo
