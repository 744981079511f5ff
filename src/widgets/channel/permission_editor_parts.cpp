#include "widgets/channel/permission_editor_parts.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/divider_line.h"
#include "widgets/scroll_column.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo::permission_editor {

ThemedLabel* label(const QString& text, int pixels, QFont::Weight weight, qreal opacity) {
    return new ThemedLabel(
        text, [opacity] { return ThemeHelper::withOpacity(ThemeHelper::textColor(), opacity); }, pixels,
        nullptr, weight);
}

QVBoxLayout* header(const QString& title, const QString& subtitle) {
    auto* header = new QVBoxLayout;
    header->setContentsMargins(24, 0, 24, 0);
    header->setSpacing(8);
    header->addWidget(label(title, 24, QFont::Bold));
    header->addWidget(label(subtitle, 14, QFont::Normal, 0.5));
    return header;
}

QVBoxLayout* addEntryColumn(QHBoxLayout* row, QWidget* button) {
    auto* left = new QWidget;
    left->setFixedWidth(kEntryColumn);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->setSpacing(0);
    auto* buttonBox = new QVBoxLayout;
    buttonBox->setContentsMargins(kColumnInset, kColumnInset, kColumnInset, kColumnInset);
    buttonBox->addWidget(button);
    leftColumn->addLayout(buttonBox);
    ScrollColumn rows = makeScrollColumn();
    rows.column->setContentsMargins(8, 0, 8, kSaveBarRoom);
    rows.column->setSpacing(2);
    rows.column->addStretch(1);
    leftColumn->addWidget(rows.area, 1);
    row->addWidget(left);
    row->addSpacing(16);
    row->addWidget(new DividerLine(Qt::Vertical));
    row->addSpacing(16);
    return rows.column;
}

QWidget* permissionRow(const QString& title, const QString& subtitle, QWidget* control) {
    auto* entry = new QWidget;
    auto* entryColumn = new QVBoxLayout(entry);
    entryColumn->setContentsMargins(0, 0, 0, 0);
    entryColumn->setSpacing(0);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 16, 0, 16);
    line->setSpacing(16);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(label(title, 14));
    ThemedLabel* below = label(subtitle, 12, QFont::Normal, 0.5);
    below->setWordWrap(true);
    texts->addWidget(below);
    line->addLayout(texts, 1);
    line->addWidget(control, 0, Qt::AlignVCenter);
    entryColumn->addLayout(line);
    entryColumn->addWidget(new DividerLine);
    return entry;
}

} // namespace orvo::permission_editor
