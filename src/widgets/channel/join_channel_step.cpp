#include "widgets/channel/join_channel_step.h"

#include "theme/theme_helper.h"
#include "widgets/channel/join_channel_dialog_texts.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_card.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/settings/settings_parts.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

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

Footer addFooter(QVBoxLayout* layout, QWidget* parent, const QString& primaryText, const QString& primaryName,
                 std::function<void()> onBack) {
    layout->addWidget(divider(parent));
    layout->addSpacing(12);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    auto* back = new DialogButton(DialogButton::Kind::Text, join_channel_texts::kBack, parent);
    back->setObjectName(QStringLiteral("backButton"));
    // Leave the click handler before the step that sent it goes.
    QObject::connect(back, &QAbstractButton::clicked, parent,
                     [parent, onBack = std::move(onBack)] { QTimer::singleShot(0, parent, onBack); });
    row->addWidget(back);
    auto* primary = new DialogButton(DialogButton::Kind::Filled, primaryText, parent);
    primary->setObjectName(primaryName);
    row->addWidget(primary);
    layout->addLayout(row);
    return {back, primary};
}

bool isShownInOpenDialog(const QWidget* step) {
    // A step the dialog has left is hidden by it; a step just built is hidden only until its
    // layout shows it.
    if (step->isHidden() && step->testAttribute(Qt::WA_WState_ExplicitShowHide))
        return false;
    for (const QWidget* w = step->parentWidget(); w; w = w->parentWidget())
        if (auto* card = qobject_cast<const DialogCard*>(w))
            return card->isOpen();
    return true;
}

} // namespace orvo::join_channel_step
