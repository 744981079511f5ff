#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace orvo {

class TerminalBuffer;
class TerminalController;

// The console of a server as pages show it, and clearing a console.
class TerminalService {
public:
    // The terminal view, taking all the space left, over the server's command input row, whose
    // shortcut popup opens `popupHeight` high at `popupOffset`.
    QWidget* buildTerminalView(TerminalBuffer* buffer, TerminalController* controller,
                               const QString& serverId, QPoint popupOffset, int popupHeight,
                               QWidget* parent = nullptr) const;
    // Empties the buffer, scrollback included; the next output starts at the top left.
    static void clearTerminal(TerminalBuffer& buffer);

    static constexpr int kCommandRowHeight = 40;
};

} // namespace orvo
