#include "widgets/channel/join_channel_step.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/settings/settings_parts.h"

#include <QHBoxLayout>

namespace orvo::join_channel_step {

QWidget* header(const QString& title, QWidget* parent, QAbstractButton** close) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label(
                          title, [] { return ThemeHelper::textColor(); }, 18, row, QFont::Bold),
                      1);
    auto* cross = new DialogButton(
        shellIcon(QStringLiteral("close")), 20, [] { return ThemeHelper::iconColor(); }, row);
    cross->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(cross, 0, Qt::AlignTop);
    *close = cross;
    return row;
}

ThemedLabel* label(const QString& text, ThemedLabel::ColorSource color, int size, QWidget* parent,
                   QFont::Weight weight) {
    auto* l = new ThemedLabel(text, std::move(color), size, parent, weight);
    l->setWordWrap(true);
    return l;
}

QWidget* divider(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setFixedHeight(1);
    fillFromTheme(line, &ThemeHelper::dividerColor);
    return line;
}

} // namespace orvo::join_channel_step
