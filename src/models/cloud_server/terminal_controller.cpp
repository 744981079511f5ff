#include "models/cloud_server/terminal_controller.h"

#include "models/cloud_server/terminal_buffer.h"

#include <QStringList>
#include <climits>

namespace orvo {

TerminalController::TerminalController(QObject* parent) : QObject(parent) {}

void TerminalController::startSelection(TerminalPoint point) {
    const bool had = hasSelection();
    m_anchor = m_focus = point;
    if (had)
        emit selectionChanged();
}

void TerminalController::extendSelection(TerminalPoint point) {
    if (point == m_focus)
        return;
    m_focus = point;
    emit selectionChanged();
}

void TerminalController::clearSelection() {
    startSelection(m_focus);
}

std::pair<int, int> TerminalController::selectedColumns(qint64 line) const {
    const TerminalPoint start = selectionStart();
    const TerminalPoint end = selectionEnd();
    if (!hasSelection() || line < start.line || line > end.line)
        return {0, 0};
    return {line == start.line ? start.column : 0, line == end.line ? end.column : INT_MAX};
}

QString TerminalController::selectedText(const TerminalBuffer& buffer) const {
    if (!hasSelection())
        return {};
    const qint64 first = std::max(selectionStart().line, buffer.firstLineNumber());
    const qint64 last = std::min(selectionEnd().line, buffer.firstLineNumber() + buffer.lineCount() - 1);
    QStringList lines;
    for (qint64 number = first; number <= last; ++number) {
        const auto [from, to] = selectedColumns(number);
        lines << buffer.line(int(number - buffer.firstLineNumber())).text(from, to);
    }
    return lines.join(u'\n');
}

} // namespace orvo
