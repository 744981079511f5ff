#include "widgets/settings/settings_parts.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"

namespace orvo {

QLabel* settingsText(const QString& text, int pixelSize, bool secondary, QWidget* parent, bool bold) {
    auto* label =
        new ThemedLabel(text, secondary ? &ThemeHelper::secondaryTextColor : &ThemeHelper::textColor,
                        pixelSize, parent, bold ? QFont::Bold : QFont::Normal);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* settingsTitle(const QString& text, QWidget* parent) {
    return settingsText(text, 24, false, parent, true);
}

QWidget* settingsDivider(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    auto paint = [line] {
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, ThemeHelper::dividerColor());
        line->setPalette(pal);
    };
    paint();
    followTheme(line, paint);
    return line;
}

} // namespace orvo
