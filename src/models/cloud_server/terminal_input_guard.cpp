#include "models/cloud_server/terminal_input_guard.h"

namespace orvo {

namespace {

constexpr char kEscape = '\x1b';
constexpr char kCancel = '\x18';
constexpr char kSubstitute = '\x1a';
// The control sequence introducer as one byte, which the emulator may read as ESC "[".
constexpr char kEightBitSequence = '\x9b';

bool isParameter(char c) {
    return (c >= '0' && c <= '9') || c == ';' || c == ':';
}

// The end of a control sequence.
bool isFinal(char c) {
    return c >= 0x40 && c <= 0x7e;
}

} // namespace

void TerminalInputGuard::startSequence() {
    m_state = State::Sequence;
    m_separators = 0;
    m_dropping = false;
}

void TerminalInputGuard::filter(QByteArrayView bytes, QByteArray& out) {
    out.resize(bytes.size());
    char* to = out.data();
    for (const char c : bytes) {
        switch (m_state) {
        case State::Text:
            if (c == kEscape)
                m_state = State::Escape;
            else if (c == kEightBitSequence)
                startSequence();
            break;
        case State::Escape:
            // What the emulator passes over between the escape and its next character (control
            // characters, intermediates, bytes above ASCII) keeps the escape going here too.
            if (c == '[')
                startSequence();
            else if (c == kCancel || c == kSubstitute || (c >= 0x30 && c <= 0x7e))
                m_state = State::Text;
            break;
        case State::Sequence:
            if (c == ';' || c == ':') {
                if (m_separators == kMaxSeparators)
                    m_dropping = true;
                else
                    ++m_separators;
            }
            if (m_dropping && isParameter(c))
                continue;
            // Other control characters inside a sequence act and leave it going on.
            if (c == kEscape)
                m_state = State::Escape;
            else if (c == kCancel || c == kSubstitute || isFinal(c))
                m_state = State::Text;
            break;
        }
        *to++ = c;
    }
    out.truncate(to - out.data());
}

} // namespace orvo
