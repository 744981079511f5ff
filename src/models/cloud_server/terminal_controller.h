#pragma once

#include <QObject>
#include <QString>
#include <algorithm>
#include <compare>
#include <utility>

namespace orvo {

class TerminalBuffer;

// A place between two cells of a terminal: an absolute line number (TerminalBuffer) and the
// column boundary before `column`.
struct TerminalPoint {
    qint64 line = 0;
    int column = 0;

    auto operator<=>(const TerminalPoint&) const = default;
};

// The selection of the views over one terminal buffer, from the point a drag started to the
// point it reached, across scrollback and screen.
class TerminalController : public QObject {
    Q_OBJECT
public:
    explicit TerminalController(QObject* parent = nullptr);

    void startSelection(TerminalPoint point);
    void extendSelection(TerminalPoint point);
    void clearSelection();
    bool hasSelection() const { return m_anchor != m_focus; }
    TerminalPoint selectionStart() const { return std::min(m_anchor, m_focus); }
    TerminalPoint selectionEnd() const { return std::max(m_anchor, m_focus); }
    // The columns [from, to) of an absolute line that the selection covers; from == to for none.
    std::pair<int, int> selectedColumns(qint64 line) const;
    // The selected text, one line per buffer line, trailing blanks dropped.
    QString selectedText(const TerminalBuffer& buffer) const;

signals:
    void selectionChanged();

private:
    TerminalPoint m_anchor;
    TerminalPoint m_focus;
};

} // namespace orvo
