#pragma once

#include <QDateTime>
#include <QString>

namespace orvo {

class Clock;

// Tells a double click from clicks on release: the second click on the same path within
// kDoubleClickMs of the first completes a double click, and the next click starts afresh.
class FileClickTracker {
public:
    static constexpr qint64 kDoubleClickMs = 300;

    explicit FileClickTracker(const Clock& clock) : m_clock(clock) {}

    // A click on `path`; true when it completes a double click.
    bool click(const QString& path);
    void reset() { m_lastPath.clear(); }

private:
    const Clock& m_clock;
    QString m_lastPath; // empty: no click is pending
    QDateTime m_lastAt;
};

} // namespace orvo
