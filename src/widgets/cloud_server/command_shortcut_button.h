#pragma once

#include "widgets/popup/popup_overlay.h"

#include <QString>

namespace orvo {

// The "快捷指令" chip left of the command input. A click toggles a popup above it, 688 px wide
// and as high as the caller says, whose panel (made anew at every opening) lists the server's
// shortcut commands; a click outside closes it. Picking a command closes the popup first, then
// reports the command.
class CommandShortcutButton : public PopupOverlay {
    Q_OBJECT
public:
    static constexpr int kPanelWidth = 688;

    CommandShortcutButton(const QString& serverId, int popupHeight, QPoint popupOffset,
                          QWidget* parent = nullptr);

signals:
    void commandSelected(const QString& command);

private:
    QString m_serverId;
    int m_popupHeight;
};

} // namespace orvo
