#include "widgets/cloud_server/terminal_service.h"

#include "models/cloud_server/terminal_buffer.h"
#include "widgets/cloud_server/command_input.h"
#include "widgets/cloud_server/terminal_view.h"

#include <QVBoxLayout>

namespace orvo {

QWidget* TerminalService::buildTerminalView(TerminalBuffer* buffer, TerminalController* controller,
                                            const QString& serverId, QPoint popupOffset, int popupHeight,
                                            QWidget* parent) const {
    auto* console = new QWidget(parent);
    auto* layout = new QVBoxLayout(console);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new TerminalView(buffer, controller, console), 1);
    layout->addWidget(new CommandInput(serverId, popupHeight, popupOffset, console));
    return console;
}

void TerminalService::clearTerminal(TerminalBuffer& buffer) {
    buffer.clearScrollback();
    buffer.write("\x1b[2J\x1b[0;0H\x1b[?25l");
}

} // namespace orvo
