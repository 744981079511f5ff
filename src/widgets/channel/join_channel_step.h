#pragma once

#include "widgets/dialogs/themed_label.h"

#include <QString>

class QAbstractButton;
class QWidget;

namespace orvo {

// The parts every step of the join-or-create dialog draws alike.
namespace join_channel_step {

// The step's title (18 px, bold) with the cross at the right; the cross is returned in `close`.
QWidget* header(const QString& title, QWidget* parent, QAbstractButton** close);
// A word-wrapped label in a colour of the theme.
ThemedLabel* label(const QString& text, ThemedLabel::ColorSource color, int size, QWidget* parent,
                   QFont::Weight weight = QFont::Normal);
// The 1 px line above a step's footer.
QWidget* divider(QWidget* parent);

} // namespace join_channel_step

} // namespace orvo
