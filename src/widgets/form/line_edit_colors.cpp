#include "widgets/form/line_edit_colors.h"

#include "theme/theme_helper.h"

#include <QLineEdit>

namespace orvo {

void applyLineEditColors(QLineEdit* edit) {
    QPalette pal = edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, ThemeHelper::textColor());
        pal.setColor(group, QPalette::PlaceholderText, ThemeHelper::secondaryTextColor());
        pal.setColor(group, QPalette::Base, Qt::transparent);
        pal.setColor(group, QPalette::Highlight, ThemeHelper::primaryColor());
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    edit->setPalette(pal);
}

} // namespace orvo
