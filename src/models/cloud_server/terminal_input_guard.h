#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace orvo {

// Keeps from the console's emulator what it mishandles: a control sequence (ESC "[") of more
// parameters than its table holds, where it writes past the table into its own state. The
// parameters after the table's last are dropped, so the sequence acts on the ones it holds. The
// guard keeps its place across writes, as one sequence can span them.
class TerminalInputGuard {
public:
    // The emulator holds 16 parameters: 15 separators (";" or ":") between them.
    static constexpr int kMaxSeparators = 15;

    // `bytes` without what the emulator must not see, into `out` (replacing what it held).
    void filter(QByteArrayView bytes, QByteArray& out);

private:
    void startSequence();

    enum class State : quint8 { Text, Escape, Sequence };
    State m_state = State::Text;
    int m_separators = 0;
    bool m_dropping = false; // within the parameters past the last one held
};

} // namespace orvo
