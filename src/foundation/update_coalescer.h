#pragma once

#include <QObject>
#include <functional>

namespace orvo {

// Turns a burst of change notifications into one rebuild at the end of the event-loop turn.
// An observer calls request() inside the notifier's signal, which only marks it dirty; the
// rebuild runs once, after the events already queued, and updates its widgets in place. A
// rebuild that requests again runs again in the next turn, never recursively. It is the owner's
// child: once the owner is gone nothing more runs.
class UpdateCoalescer : public QObject {
    Q_OBJECT
public:
    UpdateCoalescer(QObject* owner, std::function<void()> rebuild);

    void request();
    bool isPending() const { return m_pending; }
    // How many rebuilds have run (benchmarks and tests).
    int rebuildCount() const { return m_rebuilds; }

private:
    void run();

    std::function<void()> m_rebuild;
    bool m_pending = false;
    int m_rebuilds = 0;
};

} // namespace orvo
