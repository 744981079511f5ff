#pragma once

#include "models/cloud_server/terminal_input_guard.h"
#include "models/cloud_server/terminal_line.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <deque>

struct VTerm;
struct VTermScreen;

namespace orvo {

// The console of one hosted server: a terminal screen fed with the server's output and our own
// status lines, over a scrollback ring of its last lines. The output is untrusted: replies the
// emulator would send (status and cursor reports) are dropped, title, bell, clipboard and link
// sequences do nothing, only a view changes the size, and the ring never grows past its limit.
//
// Lines are numbered from the oldest kept scrollback line (0) to the last screen row
// (lineCount() - 1); a line's absolute number, firstLineNumber() + index, stays the same while
// it moves from the screen into the scrollback and until it is dropped.
class TerminalBuffer : public QObject {
    Q_OBJECT
public:
    static constexpr int kScrollbackLimit = 1000;
    static constexpr int kDefaultRows = 24;
    static constexpr int kDefaultColumns = 80;

    explicit TerminalBuffer(QObject* parent = nullptr);
    ~TerminalBuffer() override;

    // Feeds output; one changed() follows when anything shown changed.
    void write(QByteArrayView bytes);
    // Empties the scrollback ring; the screen stays as it is.
    void clearScrollback();
    // Sizes the screen; growing takes lines back from the scrollback, shrinking pushes them there.
    void resize(int rows, int columns);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int scrollbackCount() const { return int(m_scrollback.size()); }
    int lineCount() const { return scrollbackCount() + m_rows; }
    qint64 firstLineNumber() const { return m_droppedLines; }
    TerminalLine line(int index) const;

    bool cursorVisible() const { return m_cursorVisible; }
    int cursorRow() const;    // on the screen
    int cursorColumn() const; // on the screen

signals:
    void changed();

private:
    // The emulator's callbacks, in the source file.
    friend struct TerminalCallbacks;

    VTerm* m_vterm = nullptr;
    VTermScreen* m_screen = nullptr;
    TerminalInputGuard m_guard;
    QByteArray m_input; // the terminated, guarded copy of what write() feeds the emulator
    std::deque<TerminalLine> m_scrollback;
    qint64 m_droppedLines = 0;
    int m_rows = kDefaultRows;
    int m_columns = kDefaultColumns;
    bool m_damaged = false;
    bool m_cursorVisible = true;
};

} // namespace orvo
