#pragma once

#include "widgets/dialogs/themed_label.h"

#include <QString>
#include <functional>

class QAbstractButton;
class QVBoxLayout;
class QWidget;

namespace orvo {

class DialogButton;

// The parts every step of the join-or-create dialog draws alike.
namespace join_channel_step {

// The step's title (18 px, bold) with the cross at the right; the cross is returned in `close`.
QWidget* header(const QString& title, QWidget* parent, QAbstractButton** close);
// A word-wrapped label in a colour of the theme.
ThemedLabel* label(const QString& text, ThemedLabel::ColorSource color, int size, QWidget* parent,
                   QFont::Weight weight = QFont::Normal);
// The 1 px line above a step's footer.
QWidget* divider(QWidget* parent);

struct Footer {
    DialogButton* back;
    DialogButton* primary;
};
// The divider and, right-aligned under it, "上一步" (running `onBack` once its click is over) and
// the step's filled button named `primaryName`.
Footer addFooter(QVBoxLayout* layout, QWidget* parent, const QString& primaryText, const QString& primaryName,
                 std::function<void()> onBack);

// The step is shown and its dialog (if any) is open: an answer may still change it.
bool isShownInOpenDialog(const QWidget* step);

} // namespace join_channel_step

} // namespace orvo
