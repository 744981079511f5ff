#pragma once

#include <QFont>
#include <QString>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace orvo {

class ThemedLabel;

// The pieces the role editor and the override editors share: the page header, the column of
// entries on the left, the divider, and the permission rows on the right.
namespace permission_editor {

inline constexpr int kEntryColumn = 200;
inline constexpr int kColumnInset = 16;
// Free space under the last row, so the SaveBar never covers it.
inline constexpr int kSaveBarRoom = 80;

// A label in the text colour at `opacity`.
ThemedLabel* label(const QString& text, int pixels, QFont::Weight weight = QFont::Normal, qreal opacity = 1);
// The title in large bold type over the fainter subtitle, 24 px in from the sides.
QVBoxLayout* header(const QString& title, const QString& subtitle);

// Adds the 200 px entry column to `row` (`button` over the scrolling rows) and the vertical
// divider after it; answers the column of rows, which ends with a stretch: insert before it.
QVBoxLayout* addEntryColumn(QHBoxLayout* row, QWidget* button);

// One permission: its title over the fainter subtitle, `control` at the right, a divider under it.
QWidget* permissionRow(const QString& title, const QString& subtitle, QWidget* control);

} // namespace permission_editor

} // namespace orvo
