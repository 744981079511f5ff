#pragma once

#include "widgets/popup/context_menu_panel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPoint>
#include <QVariant>
#include <functional>

class QWidget;

namespace orvo {

class Notifier;

// Fills the menu with its items.
using ContextMenuBuilder = std::function<void(ContextMenuPanel& menu)>;

struct ContextMenuOptions {
    int width = ContextMenuPanel::kDefaultWidth;
    // Runs once when the menu is closed from outside (a tap outside it, Esc); not when an item closes it.
    std::function<void()> onDismiss;
    // While the menu is open, each change of one of these empties it and runs the builder again,
    // so its items follow the state they were chosen from.
    QList<Notifier*> rebuildOn;
};

// Opens a context menu at the pointer's global position, in a modal layer of the overlay over
// `context`'s window (transparent barrier; fades and scales in over 150 ms and out over 75 ms).
// Completes with the value of the chosen item, or an invalid QVariant when the menu was dismissed
// (or no overlay exists). Everything after the await may outlive `context`: check it.
QCoro::Task<QVariant> showCustomContextMenu(ContextMenuBuilder builder, QWidget* context, QPoint globalPos,
                                            ContextMenuOptions options = {});

} // namespace orvo
