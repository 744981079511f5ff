#pragma once

#include <QString>

namespace orvo {

class Clock;

// Local ids of messages being sent: the send time in milliseconds since the Unix epoch as
// decimal text, on the context's clock, but never the same twice in one process: two sends in
// one millisecond get consecutive numbers, so each host update finds its own message.
class ChatLocalId {
public:
    // The next id of the current context's generator (registered on first use).
    static QString next();
    QString take(const Clock& clock);

private:
    qint64 m_last = 0;
};

} // namespace orvo
